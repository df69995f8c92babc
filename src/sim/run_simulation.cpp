#include "sim/run_simulation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "sim/axial_field.h"
#include "sim/circuit.h"
#include "sim/magnetization.h"
#include "sim/numeric.h"
#include "sim/projectile.h"
#include "sim/run_state.h"

namespace tarvik {
namespace {

// Beyond 2^53 steps the step counter of a double can no longer tell one step from the next.
constexpr double kMaxSteps = 9007199254740992.0;

// The peak speed starts far below any speed a run can reach.
constexpr double kNoSpeedYet = -1e14;

// The samples go to the sink in blocks of this many steps.
constexpr std::size_t kSampleBlock = 256;

constexpr const char* kSettingOutOfRange = "a setting is not a finite number";
constexpr const char* kInductanceNotPositive = "the inductance is not positive";
constexpr const char* kCapacityNotPositive = "the capacity is not positive";
constexpr const char* kTimestepZero = "the time step is zero";
constexpr const char* kTooManySteps = "the timescale holds too many time steps";
constexpr const char* kMassZero = "the projectile mass is zero";
constexpr const char* kWindingLengthZero = "the winding length is zero";
constexpr const char* kRadiiEqual = "the inner and outer radii are equal";
constexpr const char* kCoilTooSmall = "the coil is too small to compute its field";
constexpr const char* kMu0Zero = "the vacuum permeability is zero";
constexpr const char* kSaturationZero = "the saturation magnetization is zero";
constexpr const char* kSusceptibilityZero = "the initial susceptibility is zero";
constexpr const char* kDiverged = "the run diverged";

// The values that make a step's formula undefined, checked once before the first step so
// that the steps themselves only need the finiteness test of their state.
const char* reason_not_computable(const RunSetup& s, const AxialField& field) {
  if (!all_finite({s.cap_voltage, s.capacity, s.resistance, s.open_inductance, s.esr,
                   s.snubber_resistance, s.switch_drop, s.diode_drop, s.time_off, s.cursor_time,
                   s.cross_point, s.start_position, s.start_speed, s.coil.pi})) {
    return kSettingOutOfRange;
  }
  if (!(s.open_inductance > 0)) return kInductanceNotPositive;
  if (!(s.capacity > 0)) return kCapacityNotPositive;
  if (!s.projectile_on) return nullptr;

  const CoilGeometry& c = s.coil;
  const MaterialParameters& m = s.material;
  if (!all_finite({c.turns, c.winding_length, c.inner_radius, c.outer_radius, s.proj_diameter,
                   s.proj_length, s.proj_mass, m.saturation, m.susceptibility, s.fzi_factor,
                   s.norm_constant, m.mu0}) ||
      !all_finite(s.curve_h) || !all_finite(s.curve_j)) {
    return kSettingOutOfRange;
  }
  if (s.proj_mass == 0) return kMassZero;
  if (c.winding_length == 0) return kWindingLengthZero;
  if (c.outer_radius == c.inner_radius) return kRadiiEqual;
  if (field.denominator() == 0 || !std::isfinite(field.denominator())) return kCoilTooSmall;
  const MagnetizationModel model = s.inputs.model;
  if (model == MagnetizationModel::none) return nullptr;
  if (m.mu0 == 0) return kMu0Zero;
  if (model == MagnetizationModel::hyperbolic_tangent && m.saturation == 0) {
    return kSaturationZero;
  }
  if (model == MagnetizationModel::polynomial && m.susceptibility == 0) {
    return kSusceptibilityZero;
  }
  return nullptr;
}

struct StepCount {
  long long steps = 0;
  const char* stop_reason = nullptr;
};

// The step counter runs from 1 while it is not above T / dt (the quotient in double
// precision): 5000 steps for 1 us over 5000 us, 29 for 0.1 us over 3 us (29.999999999999996).
// A negative step gives none; a zero step would never end.
StepCount step_count(double dt, double T) {
  if (dt == 0 && T > 0) return {0, kTimestepZero};
  if (!(dt > 0)) return {};
  const double quotient = T / dt;
  if (!(quotient >= 1)) return {};
  if (quotient > kMaxSteps) return {0, kTooManySteps};
  return {static_cast<long long>(std::floor(quotient)), nullptr};
}

// What every step of one run shares.
struct StepPlan {
  CircuitParameters circuit;
  const ProjectileStep& projectile;
  double dt;           // s
  double cursor_time;  // s
  double cross_point;  // m
  bool may_cross;      // the automatic switch-off can fire
  long long steps;
};

// The samples of consecutive steps, handed to the sink a block at a time.
class SampleBlock {
 public:
  explicit SampleBlock(RunSink& sink) : sink_(sink) {}
  SampleBlock(const SampleBlock&) = delete;
  SampleBlock& operator=(const SampleBlock&) = delete;
  ~SampleBlock() { flush(); }

  void add(const RunState& s) {
    samples_[filled_++] = RunSample{s.t, s.I, s.Vc, s.speed, s.force, s.position};
    if (filled_ == kSampleBlock) flush();
  }

 private:
  void flush() {
    if (filled_ > 0) sink_.on_samples(std::span<const RunSample>(samples_.data(), filled_));
    filled_ = 0;
  }

  RunSink& sink_;
  std::array<RunSample, kSampleBlock> samples_;
  std::size_t filled_ = 0;
};

// Receives the samples of a replay, which were handed over already.
class DiscardingSink final : public RunSink {
 public:
  void on_sample(const RunSample&) override {}
  void on_samples(std::span<const RunSample>) override {}
};

// The steps of one run, compiled once per topology code and magnetization model, for the
// projectile off and for the screen and print rules. Runs at most `steps` steps and returns
// how many it completed; `diverged` tells whether the next one turned non-finite, in which
// case `state` holds that step's values. The state and the plan are worked on in copies of
// their own, which the compiler can keep in registers: the outcome's writes cannot reach
// them.
template <int kCode, bool kProjectile, MagnetizationModel M, bool kPrintRun>
long long step_loop(RunState& state, const StepPlan& shared_plan, long long steps,
                    RunOutcome& outcome, RunSink& sink, bool& diverged) {
  const StepPlan plan = shared_plan;
  const double dt = plan.dt;
  RunState s = state;
  SampleBlock block(sink);
  long long done = 0;
  for (long long k = 1; k <= steps; ++k) {
    // Automatic switch-off when the projectile has passed the cross-point; afterwards
    // t >= toff, so it fires at most once.
    if (plan.may_cross && s.t < s.toff && s.position > plan.cross_point) {
      s.toff = s.t;
      outcome.time_off = s.t * 1000000;
      outcome.switch_off = SwitchOffValues{s.Vc, s.I};
      outcome.manual_off = false;
    }

    // The peak is taken at the start of the step: the last step's current is never compared.
    if (s.I > s.peak_current) s.peak_current = s.I;

    s.t = s.t + dt;

    // Cursor sampling: a window four steps wide around the cursor time, holding the values the
    // previous step left; the last step inside it wins.
    if (std::fabs(s.t - plan.cursor_time) < 2 * dt) {
      outcome.cursor = CursorSamples{s.Vc, s.I, s.force, s.speed};
      if (outcome.manual_off) outcome.switch_off = SwitchOffValues{s.Vc, s.I};
    }

    circuit_update<kCode, kPrintRun>(s, plan.circuit, dt);
    if constexpr (kProjectile) plan.projectile.advance<M>(s, dt);

    if (!is_finite<kProjectile, kPrintRun>(s)) {
      diverged = true;
      break;
    }
    ++done;
    block.add(s);
  }
  state = s;
  return done;
}

// The whole run. Should a step's values turn non-finite, the run ends with the results of the
// step before: the steps keep no copy of them, so the run is replayed up to that step, which
// gives them again to the bit. The outcome stays the diverging run's own: it holds what the
// diverging step sampled before its values turned.
template <int kCode, bool kProjectile, MagnetizationModel M, bool kPrintRun>
long long run_steps(RunState& state, const StepPlan& plan, RunOutcome& outcome, RunSink& sink,
                    bool& diverged) {
  const RunState start = state;
  const long long done =
      step_loop<kCode, kProjectile, M, kPrintRun>(state, plan, plan.steps, outcome, sink, diverged);
  if (diverged) {
    state = start;
    RunOutcome replayed = outcome;
    DiscardingSink discard;
    bool replay_diverged = false;
    step_loop<kCode, kProjectile, M, kPrintRun>(state, plan, done, replayed, discard,
                                                replay_diverged);
  }
  return done;
}

// The choice of loop, made once per run.
struct LoopChoice {
  int code;
  bool projectile_on;
  MagnetizationModel model;
  bool print_run;
};

template <int kCode, bool kPrintRun>
long long run_steps(const LoopChoice& choice, RunState& s, const StepPlan& plan,
                    RunOutcome& outcome, RunSink& sink, bool& diverged) {
  using M = MagnetizationModel;
  if (!choice.projectile_on) {
    return run_steps<kCode, false, M::none, kPrintRun>(s, plan, outcome, sink, diverged);
  }
  switch (choice.model) {
    case M::polynomial:
      return run_steps<kCode, true, M::polynomial, kPrintRun>(s, plan, outcome, sink, diverged);
    case M::hyperbolic_tangent:
      return run_steps<kCode, true, M::hyperbolic_tangent, kPrintRun>(s, plan, outcome, sink,
                                                                      diverged);
    case M::custom_curve:
      return run_steps<kCode, true, M::custom_curve, kPrintRun>(s, plan, outcome, sink, diverged);
    case M::none:
      break;
  }
  return run_steps<kCode, true, M::none, kPrintRun>(s, plan, outcome, sink, diverged);
}

// One loop per row of the topology table.
template <std::size_t... kCodes>
long long run_steps(const LoopChoice& choice, RunState& s, const StepPlan& plan,
                    RunOutcome& outcome, RunSink& sink, bool& diverged,
                    std::index_sequence<kCodes...>) {
  long long done = 0;
  const auto run_code = [&]<int kCode>() {
    done = choice.print_run ? run_steps<kCode, true>(choice, s, plan, outcome, sink, diverged)
                            : run_steps<kCode, false>(choice, s, plan, outcome, sink, diverged);
  };
  ((choice.code == static_cast<int>(kCodes) &&
    (run_code.template operator()<static_cast<int>(kCodes)>(), true)) ||
   ...);
  return done;
}

}  // namespace

RunResult simulate(const RunSetup& setup, RunSink& sink) {
  const ParsedInputs& inputs = setup.inputs;
  const bool print_run = inputs.variant != RunVariant::screen;
  const TopologyRow& topology = *setup.topology;

  RunResult result;
  RunOutcome& outcome = result.outcome;
  outcome.manual_off = setup.manual_off;
  outcome.inductance = setup.open_inductance;

  RunState s;
  s.peak_current = 0;
  s.stopped = false;
  const double area = setup.coil.pi * (setup.proj_diameter * setup.proj_diameter) / 4;
  s.inductance = setup.open_inductance;
  s.peak_switch_voltage = setup.cap_voltage;
  s.peak_inductance = setup.open_inductance;
  s.peak_force = 0;
  s.peak_speed = kNoSpeedYet;
  s.position = setup.start_position;
  s.speed = setup.start_speed;
  s.Vc = setup.cap_voltage;
  s.I = 0;
  s.t = 0;
  const double dt = inputs.timestep_us / 1000000;
  const double T = inputs.timescale_us / 1000000;
  s.toff = setup.time_off / 1000000;

  const AxialField field(setup.coil);
  const Magnetization magnetization(inputs.model, setup.material, setup.curve_h, setup.curve_j);
  const ProjectileStep projectile(
      field, magnetization,
      ProjectileParameters{setup.proj_length, area, setup.proj_mass, inputs.static_friction,
                           setup.norm_constant, setup.open_inductance, setup.fzi_factor,
                           print_run});

  StepCount count;
  const char* reason = reason_not_computable(setup, field);
  if (reason == nullptr) {
    count = step_count(dt, T);
    reason = count.stop_reason;
  }
  const StepPlan plan{
      .circuit = CircuitParameters{setup.resistance, setup.esr, setup.snubber_resistance,
                                   setup.switch_drop, setup.diode_drop, setup.capacity / 1000000},
      .projectile = projectile,
      .dt = dt,
      .cursor_time = setup.cursor_time / 1000000,
      .cross_point = setup.cross_point,
      .may_cross = setup.projectile_on && topology.can_switch_off() &&
                   setup.cross_point > setup.start_position,
      .steps = count.steps,
  };

  bool diverged = false;
  RunSummary& summary = result.summary;
  const LoopChoice choice{topology.code, setup.projectile_on, inputs.model, print_run};
  summary.steps = run_steps(choice, s, plan, outcome, sink, diverged,
                            std::make_index_sequence<kTopologyTable.size()>());
  if (diverged) reason = kDiverged;

  // The projectile's state of the last finite step; the cursor of a switched topology starts
  // at the switch-off time.
  outcome.proj_position = s.position;
  outcome.proj_speed = s.speed;
  outcome.peak_current = s.peak_current;
  if (topology.can_switch_off()) outcome.cursor_time = outcome.time_off.value_or(setup.time_off);

  summary.peak_current = s.peak_current;
  summary.peak_switch_voltage = s.peak_switch_voltage;
  summary.last_drive_voltage = s.u;
  summary.peak_force = s.peak_force;
  summary.peak_speed = s.peak_speed;
  summary.peak_inductance = s.peak_inductance;
  summary.conduction_loss = s.conduction_loss;
  if (reason != nullptr) summary.stop_reason = reason;
  return result;
}

RunSummary run_simulation(Store& store, const RunInputs& inputs, RunSink& sink) {
  RunResult result = simulate(run_setup(store, parse_inputs(inputs)), sink);
  apply_outcome(store, result.outcome);
  return std::move(result.summary);
}

}  // namespace tarvik
