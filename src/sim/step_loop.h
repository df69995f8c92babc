#pragma once
// The steps of a run, compiled once per topology code, magnetization model, projectile on or
// off and screen or print rules, so that each run's rules fold into its step. Included by the
// run alone.

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "sim/magnetization.h"
#include "sim/projectile.h"
#include "sim/run_outcome.h"
#include "sim/run_simulation.h"
#include "sim/run_state.h"
#include "sim/stage_run.h"
#include "sim/topology.h"

namespace tarvik::step_loop_detail {

// How the steps of a run ended.
enum class LoopEnd {
  complete,   // every step was taken
  diverged,   // the next step's values turned non-finite
  cancelled,  // the sink cancelled the run after a full block
};

// Why a run that did not complete stopped, shown after "Run stopped: "; nullptr for one that
// completed.
inline const char* stop_reason_of(LoopEnd end) {
  switch (end) {
    case LoopEnd::diverged:
      return "the run diverged";
    case LoopEnd::cancelled:
      return "cancelled by the user";
    case LoopEnd::complete:
      break;
  }
  return nullptr;
}

// The samples go to the sink in blocks of this many steps.
inline constexpr std::size_t kSampleBlock = 256;

// What every step of one run shares.
struct StepPlan {
  StagePlan stage;
  const ProjectileStep& projectile;
  long long steps;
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
  const double dt = plan.stage.dt;
  RunState s = state;
  SampleBlock block(sink, steps);
  long long done = 0;
  for (long long k = 1; k <= steps; ++k) {
    stage_step<kCode, kPrintRun>(s, plan.stage, outcome);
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
