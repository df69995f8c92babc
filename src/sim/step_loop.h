#pragma once
// The steps of a run, compiled once per topology code, magnetization model, projectile on or
// off and screen or print rules, so that each run's rules fold into its step. Included by the
// run alone.

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include "sim/circuit.h"
#include "sim/magnetization.h"
#include "sim/projectile.h"
#include "sim/run_outcome.h"
#include "sim/run_simulation.h"
#include "sim/run_state.h"
#include "sim/topology.h"

namespace tarvik::step_loop_detail {

// The samples go to the sink in blocks of this many steps.
inline constexpr std::size_t kSampleBlock = 256;

// What every step of one run shares.
struct StepPlan {
  CircuitParameters circuit;
  const ProjectileStep& projectile;
  double dt;  // s
  // C / 2 in F and the empty coil's L / 2 in H, for the energy the circuit holds.
  double half_capacity;
  double half_inductance;
  double cursor_time;  // s
  double cross_point;  // m
  bool may_cross;      // the automatic switch-off can fire
  long long steps;
};

// How the steps of a run ended.
enum class LoopEnd {
  complete,   // every step was taken
  diverged,   // the next step's values turned non-finite
  cancelled,  // the sink cancelled the run after a full block
};

// The samples of consecutive steps, handed to the sink a block at a time; after each full
// block the sink is asked whether the run goes on.
class SampleBlock {
 public:
  SampleBlock(RunSink& sink, long long steps) : sink_(sink), steps_(steps) {}
  SampleBlock(const SampleBlock&) = delete;
  SampleBlock& operator=(const SampleBlock&) = delete;

  // False when the sink, asked after a full block, cancels the run.
  bool add(const RunState& s) {
    samples_[filled_++] = RunSample{s.t, s.I, s.Vc, s.speed, s.force, s.position};
    return filled_ < kSampleBlock || hand_over_full_block();
  }

  // Hands over what the block still holds.
  void flush() {
    if (filled_ > 0) sink_.on_samples(std::span<const RunSample>(samples_.data(), filled_));
    handed_over_ += static_cast<long long>(filled_);
    filled_ = 0;
  }

 private:
  bool hand_over_full_block() {
    flush();
    return sink_.go_on(RunProgress{handed_over_, steps_});
  }

  RunSink& sink_;
  long long steps_;
  long long handed_over_ = 0;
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
// how many it completed; `end` tells why it stopped: when the next step turned non-finite,
// `state` holds that step's values; when the sink cancelled, those of the last step it
// received. The state and the plan are worked on in copies of
// their own, which the compiler can keep in registers: the outcome's writes cannot reach
// them.
template <int kCode, bool kProjectile, MagnetizationModel M, bool kPrintRun>
long long step_loop(RunState& state, const StepPlan& shared_plan, long long steps,
                    RunOutcome& outcome, RunSink& sink, LoopEnd& end) {
  const StepPlan plan = shared_plan;
  const double dt = plan.dt;
  RunState s = state;
  SampleBlock block(sink, steps);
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
    if (std::fabs(s.I) > std::fabs(s.peak_current)) s.peak_current = s.I;
    const double stored = plan.half_capacity * (s.Vc * s.Vc) + plan.half_inductance * (s.I * s.I);
    if (stored > s.peak_stored_energy) s.peak_stored_energy = stored;
    if (std::fabs(s.Vc) > s.peak_bank_voltage) s.peak_bank_voltage = std::fabs(s.Vc);

    s.t = s.t + dt;

    // Cursor sampling: a window four steps wide around the cursor time, holding the values the
    // previous step left; the last step inside it wins.
    if (std::fabs(s.t - plan.cursor_time) < 2 * dt) {
      outcome.cursor = CursorSamples{s.Vc, s.I, s.force, s.speed, s.position};
      if (outcome.manual_off) outcome.switch_off = SwitchOffValues{s.Vc, s.I};
    }

    circuit_update<kCode, kPrintRun>(s, plan.circuit, dt);
    // The coil's heating, I^2 R integrated over the run: R is constant, so only I^2 dt adds up.
    s.current_squared_time += s.I * s.I * dt;
    if constexpr (kProjectile) plan.projectile.advance<M>(s, dt);

    if (!is_finite<kProjectile, kPrintRun>(s)) {
      end = LoopEnd::diverged;
      break;
    }
    ++done;
    if (!block.add(s)) {
      end = LoopEnd::cancelled;
      break;
    }
  }
  block.flush();
  state = s;
  return done;
}

// The whole run. Should a step's values turn non-finite, the run ends with the results of the
// step before: the steps keep no copy of them, so the run is replayed up to that step, which
// gives them again to the bit. The outcome stays the diverging run's own: it holds what the
// diverging step sampled before its values turned. A run its sink cancels ends with the
// results of the last step the sink received, which are those of a run of that many steps.
template <int kCode, bool kProjectile, MagnetizationModel M, bool kPrintRun>
long long run_steps(RunState& state, const StepPlan& plan, RunOutcome& outcome, RunSink& sink,
                    LoopEnd& end) {
  const RunState start = state;
  const long long done =
      step_loop<kCode, kProjectile, M, kPrintRun>(state, plan, plan.steps, outcome, sink, end);
  if (end == LoopEnd::diverged) {
    state = start;
    RunOutcome replayed = outcome;
    DiscardingSink discard;
    LoopEnd replay_end = LoopEnd::complete;
    step_loop<kCode, kProjectile, M, kPrintRun>(state, plan, done, replayed, discard, replay_end);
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
                    RunOutcome& outcome, RunSink& sink, LoopEnd& end) {
  using M = MagnetizationModel;
  if (!choice.projectile_on) {
    return run_steps<kCode, false, M::none, kPrintRun>(s, plan, outcome, sink, end);
  }
  switch (choice.model) {
    case M::polynomial:
      return run_steps<kCode, true, M::polynomial, kPrintRun>(s, plan, outcome, sink, end);
    case M::hyperbolic_tangent:
      return run_steps<kCode, true, M::hyperbolic_tangent, kPrintRun>(s, plan, outcome, sink, end);
    case M::custom_curve:
      return run_steps<kCode, true, M::custom_curve, kPrintRun>(s, plan, outcome, sink, end);
    case M::field_solver:
      return run_steps<kCode, true, M::field_solver, kPrintRun>(s, plan, outcome, sink, end);
    case M::none:
      break;
  }
  return run_steps<kCode, true, M::none, kPrintRun>(s, plan, outcome, sink, end);
}

// One loop per row of the topology table: the entry point of the steps.
template <std::size_t... kCodes>
long long run_steps(const LoopChoice& choice, RunState& s, const StepPlan& plan,
                    RunOutcome& outcome, RunSink& sink, LoopEnd& end,
                    std::index_sequence<kCodes...>) {
  long long done = 0;
  const auto run_code = [&]<int kCode>() {
    done = choice.print_run ? run_steps<kCode, true>(choice, s, plan, outcome, sink, end)
                            : run_steps<kCode, false>(choice, s, plan, outcome, sink, end);
  };
  ((choice.code == static_cast<int>(kCodes) &&
    (run_code.template operator()<static_cast<int>(kCodes)>(), true)) ||
   ...);
  return done;
}

}  // namespace tarvik::step_loop_detail

namespace tarvik {

using step_loop_detail::LoopChoice;
using step_loop_detail::LoopEnd;
using step_loop_detail::StepPlan;

// Runs the steps `choice` selects; returns how many completed, `end` as above.
inline long long run_steps(const LoopChoice& choice, RunState& s, const StepPlan& plan,
                           RunOutcome& outcome, RunSink& sink, LoopEnd& end) {
  return step_loop_detail::run_steps(choice, s, plan, outcome, sink, end,
                                     std::make_index_sequence<kTopologyTable.size()>());
}

}  // namespace tarvik
