/*
 * Runs a coil gun of one or more stages and gathers a result for each stage and for the whole gun.
 * A gun without later stages goes through the single run's simulate, with an adapter turning its
 * samples into gun samples. Otherwise each stage gets its own circuit set-up, field and coil,
 * while one projectile motion and one magnetization serve them all. The set-ups are checked and
 * the steps counted first; then the loop compiled for the run's rules advances the stages
 * together, and each stage's final state is closed into its result.
 */
#include <cmath>
#include <memory>

#include "sim/axial_field.h"
#include "sim/gun.h"
#include "sim/gun_loop.h"
#include "sim/magnetization.h"
#include "sim/run_checks.h"

namespace tarvik {
namespace {

using gun_detail::kNever;
using gun_detail::Motion;
using gun_detail::StageRun;

// Hands the single stage's samples on as a gun's.
class OneStageSink final : public RunSink {
 public:
  // The voltage begins at the bank's start value, so a run that hands over no sample counts as
  // having used no bank energy.
  OneStageSink(GunSink& sink, double start_voltage) : sink_(sink), voltage(start_voltage) {}
  void on_sample(const RunSample& x) override {
    voltage = x.voltage;
    const StageSample stage{x.current, x.voltage};
    // The sample points at the local `stage`, so a sink that wants to keep the stage values must
    // copy them during the call.
    sink_.on_sample(GunSample{x.time, x.speed, x.force, x.position, {&stage, 1}});
  }
  bool go_on(const RunProgress& progress) override { return sink_.go_on(progress); }

 private:
  GunSink& sink_;

 public:
  double voltage;  // V, the bank's after the last step handed over
};

class DiscardingGunSink final : public GunSink {
 public:
  void on_sample(const GunSample&) override {}
};

// A later stage's set-up with what the stages share taken from the first's.
RunSetup shared_with(const RunSetup& first, const RunSetup& own) {
  // Whatever is not overwritten below follows the first stage: projectile, material, curves, time
  // step, timescale and run variant. A new set-up field that belongs to a single stage has to be
  // added to this list.
  RunSetup s = first;
  s.inputs.field_force = own.inputs.field_force;
  s.inputs.field_table_missing = own.inputs.field_table_missing;
  s.topology = own.topology;
  s.cap_voltage = own.cap_voltage;
  s.capacity = own.capacity;
  s.resistance = own.resistance;
  s.open_inductance = own.open_inductance;
  s.esr = own.esr;
  s.snubber_resistance = own.snubber_resistance;
  s.switch_drop = own.switch_drop;
  s.diode_drop = own.diode_drop;
  s.time_off = own.time_off;
  s.cross_point = own.cross_point;
  s.manual_off = own.manual_off;
  s.coil = own.coil;
  return s;
}

// Everything a stage's run reads, built once and kept in place while the gun runs.
struct StageParts {
  // The order of these members matters: `field` is built from the coil's geometry, and `coil` then
  // keeps a reference to `field`. A copied or moved object would still refer to the old one's
  // field.
  RunSetup setup;
  AxialField field;
  ProjectileStep coil;

  StageParts(const RunSetup& s, const Magnetization& magnetization)
      : setup(s),
        field(s.coil),
        coil(field, magnetization,
             ProjectileParameters{s.proj_length,
                                  s.coil.pi * (s.proj_diameter * s.proj_diameter) / 4, s.proj_mass,
                                  s.inputs.static_friction, s.norm_constant, s.open_inductance,
                                  s.fzi_factor, s.inputs.variant != RunVariant::screen},
             s.inputs.field_force) {}
};

StageRun stage_run(const StageParts& parts, double position, const StageTrigger& trigger) {
  StageRun stage{};
  stage.s = initial_state(parts.setup);
  stage.outcome.manual_off = parts.setup.manual_off;
  stage.outcome.inductance = parts.setup.open_inductance;
  // The topology's code is the index into the step table, so `topology` must be set and its code
  // must lie within the table.
  stage.step =
      parts.setup.inputs.variant != RunVariant::screen
          ? gun_detail::kStageSteps<true>[static_cast<std::size_t>(parts.setup.topology->code)]
          : gun_detail::kStageSteps<false>[static_cast<std::size_t>(parts.setup.topology->code)];
  stage.setup = &parts.setup;
  stage.coil = &parts.coil;
  stage.position = position;
  // Each stage measures the projectile from its own coil: a start at -0.03 m with the coil at 0.1
  // m gives -0.13 m.
  stage.s.position = parts.setup.start_position - position;
  const bool by_position = trigger.kind == StageTrigger::Kind::position;
  // Just one of the two triggers is armed, the other being kNever. A time trigger at 250 us gives
  // close_at = 0.00025 s and no trigger position.
  stage.trigger_position = by_position ? trigger.at / 1000 : kNever;
  stage.delay = trigger.delay / 1000000;
  stage.close_at = by_position ? kNever : trigger.at / 1000000;
  stage.fired = kNever;
  return stage;
}

template <bool kProjectile, MagnetizationModel M, bool kPrintRun>
long long run_gun_steps(Motion& motion, std::vector<StageRun>& stages, const ProjectileStep& shared,
                        double dt, long long steps, GunSink& sink, LoopEnd& end) {
  // As the single stage's run: a diverging run is replayed up to the step before.
  const Motion start_motion = motion;
  // The loop changes the motion and the stages in place, so both are copied beforehand for a
  // possible replay.
  const std::vector<StageRun> start_stages = stages;
  const long long done =
      gun_detail::gun_loop<kProjectile, M, kPrintRun>(motion, stages, shared, dt, steps, sink, end);
  if (end == LoopEnd::diverged) {
    // The outcomes stay the diverging run's own, as the single stage's.
    motion = start_motion;
    std::vector<StageRun> replayed = start_stages;
    // The first pass has already handed its samples to the caller's sink; the replay's go nowhere,
    // or they would arrive twice.
    DiscardingGunSink discard;
    LoopEnd replay_end = LoopEnd::complete;
    gun_detail::gun_loop<kProjectile, M, kPrintRun>(motion, replayed, shared, dt, done, discard,
                                                    replay_end);
    for (std::size_t k = 0; k < stages.size(); ++k) replayed[k].outcome = stages[k].outcome;
    stages = std::move(replayed);
  }
  return done;
}

// The loop the run's rules select.
long long run_gun_steps(const LoopChoice& choice, Motion& motion, std::vector<StageRun>& stages,
                        const ProjectileStep& shared, double dt, long long steps, GunSink& sink,
                        LoopEnd& end) {
  using M = MagnetizationModel;
  // Turns the run-time print flag into a template argument, so that the loop is compiled
  // separately for each combination of rules and need not test them at every step.
  const auto run = [&]<bool kPrintRun>() {
    // Without a projectile the magnetization model is not consulted, so one loop serves whatever
    // model is selected.
    if (!choice.projectile_on) {
      return run_gun_steps<false, M::none, kPrintRun>(motion, stages, shared, dt, steps, sink, end);
    }
    switch (choice.model) {
      case M::polynomial:
        return run_gun_steps<true, M::polynomial, kPrintRun>(motion, stages, shared, dt, steps,
                                                             sink, end);
      case M::hyperbolic_tangent:
        return run_gun_steps<true, M::hyperbolic_tangent, kPrintRun>(motion, stages, shared, dt,
                                                                     steps, sink, end);
      case M::custom_curve:
        return run_gun_steps<true, M::custom_curve, kPrintRun>(motion, stages, shared, dt, steps,
                                                               sink, end);
      case M::field_solver:
        return run_gun_steps<true, M::field_solver, kPrintRun>(motion, stages, shared, dt, steps,
                                                               sink, end);
      case M::none:
        break;
    }
    return run_gun_steps<true, M::none, kPrintRun>(motion, stages, shared, dt, steps, sink, end);
  };
  return choice.print_run ? run.template operator()<true>() : run.template operator()<false>();
}

// The stage's energies from its summary, its bank's voltage at the end and its work.
void add_energies(StageResult& result, const RunSetup& setup, double end_voltage, double work) {
  const double V0 = setup.cap_voltage;
  // 1000 uF going from 400 V to 300 V gives 1000 * (160000 - 90000) / 2000000 = 35 J. The result
  // is negative when the bank ends at a higher magnitude than it began.
  result.bank_energy_used = setup.capacity * (V0 * V0 - end_voltage * end_voltage) / (2 * 1000000);
  result.energy_to_projectile = work;
  const RunSummary& summary = result.run.summary;
  result.conduction_losses = summary.coil_heat + summary.switch_heat + summary.diode_heat +
                             summary.esr_heat + summary.snubber_heat;
}

StageResult stage_result(const StageRun& stage, const Motion& motion, long long steps,
                         const char* reason) {
  // The projectile's figures live in the shared motion, so a copy of the stage's state is
  // completed with them before close_run receives it. The position goes back to being relative to
  // this stage's coil.
  RunState s = stage.s;
  s.peak_force = motion.peak_force;
  s.peak_speed = motion.peak_speed;
  s.position = motion.position - stage.position;
  s.speed = motion.speed;
  StageResult result;
  result.run.outcome = stage.outcome;
  result.run.summary.steps = steps;
  close_run(*stage.setup, s, reason, result.run);
  // A stage that never closed keeps the default of `fired_us`.
  if (stage.closed()) result.fired_us = stage.fired * 1000000;
  add_energies(result, *stage.setup, s.Vc, stage.work);
  return result;
}

GunResult one_stage(const RunSetup& first, GunSink& sink) {
  OneStageSink one(sink, first.cap_voltage);
  RunResult run = simulate(first, one);
  GunResult result;
  result.steps = run.summary.steps;
  result.exit_position = run.outcome.proj_position;
  result.exit_speed = run.outcome.proj_speed;
  result.peak_force = run.summary.peak_force;
  result.peak_speed = run.summary.peak_speed;
  result.stop_reason = run.summary.stop_reason;
  const double half_mass = first.proj_mass / 2;
  const double v0 = first.start_speed;
  const double v = result.exit_speed;
  StageResult stage;
  // `run` is moved from here, so the gun's figures above have to be read first.
  stage.run = std::move(run);
  stage.fired_us = 0;
  // With a single coil the work on the projectile is its kinetic energy gain: 0.01 kg going from
  // rest to 30 m/s gives 0.005 * 900 = 4.5 J.
  add_energies(stage, first, one.voltage, half_mass * (v * v) - half_mass * (v0 * v0));
  result.stages.push_back(std::move(stage));
  return result;
}

}  // namespace

GunResult simulate_gun(const GunSetup& setup, GunSink& sink) {
  if (setup.later.empty()) return one_stage(setup.first, sink);

  const RunSetup& first = setup.first;
  const ParsedInputs& inputs = first.inputs;
  const Magnetization magnetization(inputs.model, first.material, first.curve_h, first.curve_j);
  // Held by pointer because the stage runs and the coils refer into these objects, whose addresses
  // must not change as the vector grows. `magnetization` is declared earlier and so outlives them.
  std::vector<std::unique_ptr<StageParts>> parts;
  parts.push_back(std::make_unique<StageParts>(first, magnetization));
  for (const GunStage& later : setup.later) {
    parts.push_back(std::make_unique<StageParts>(shared_with(first, later.setup), magnetization));
  }

  const double dt = inputs.timestep_us / 1000000;
  const char* reason = nullptr;
  for (const auto& stage : parts) {
    // The first stage in order that cannot be computed gives the reason for the whole gun.
    if (reason == nullptr) reason = reason_not_computable(stage->setup, stage->field);
  }
  // The count stays at 0 steps when a check has failed; the code below still runs, and the results
  // then describe the start state along with the reason.
  StepCount count;
  if (reason == nullptr) {
    count = step_count(dt, inputs.timescale_us / 1000000);
    reason = count.stop_reason;
  }

  std::vector<StageRun> stages;
  // The first coil is the origin of the gun's positions and its trigger is time 0 without delay.
  stages.push_back(stage_run(*parts[0], 0, StageTrigger{StageTrigger::Kind::time, 0, 0}));
  for (std::size_t k = 0; k < setup.later.size(); ++k) {
    const GunStage& later = setup.later[k];
    stages.push_back(stage_run(*parts[k + 1], later.position, later.trigger));
  }
  // The peak speed starts from the value initial_state gives, the same starting point as in a
  // stage's own state.
  Motion motion{.position = first.start_position,
                .speed = first.start_speed,
                .peak_speed = stages[0].s.peak_speed};

  GunResult result;
  LoopEnd end = LoopEnd::complete;
  const LoopChoice choice{0, first.projectile_on, inputs.model,
                          inputs.variant != RunVariant::screen};
  // The first coil can stand for the shared projectile because shared_with gives every stage the
  // same length, mass, friction and diameter.
  result.steps = run_gun_steps(choice, motion, stages, parts[0]->coil, dt, count.steps, sink, end);
  if (end != LoopEnd::complete) reason = stop_reason_of(end);

  for (const StageRun& stage : stages) {
    // Stages advance together, so each one reports the same step count and stop reason.
    result.stages.push_back(stage_result(stage, motion, result.steps, reason));
  }
  result.exit_position = motion.position;
  result.exit_speed = motion.speed;
  result.peak_force = motion.peak_force;
  result.peak_speed = motion.peak_speed;
  if (reason != nullptr) result.stop_reason = reason;
  return result;
}

}  // namespace tarvik
