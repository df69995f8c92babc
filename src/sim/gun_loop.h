#pragma once
// The steps of a gun's run, compiled once per magnetization model, projectile on or off and
// screen or print rules; each stage's circuit steps through the single stage's step of its
// arrangement. Included by the gun's run alone.

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "sim/gun.h"
#include "sim/projectile.h"
#include "sim/run_state.h"
#include "sim/stage_run.h"
#include "sim/step_loop.h"
#include "sim/topology.h"

namespace tarvik::gun_detail {

inline constexpr double kNever = std::numeric_limits<double>::infinity();

using StageStep = void (*)(RunState&, const StagePlan&, RunOutcome&);

// A stage while the gun runs.
struct StageRun {
  RunState s;
  StagePlan plan;
  RunOutcome outcome;
  StageStep step;
  const RunSetup* setup;  // the stage's, with what the stages share
  const ProjectileStep* coil;
  double position;          // m, against stage 1's coil
  double trigger_position;  // m against stage 1's coil; kNever for a time trigger
  double delay;             // s after the trigger position is reached
  double close_at;          // s on the run's clock; kNever until known
  double fired = kNever;    // s on the run's clock
  double work = 0;          // J, its share of the net work on the projectile

  bool closed() const { return fired != kNever; }
};

// The projectile's own state, shared by the stages.
struct Motion {
  double position;  // m, against stage 1's coil
  double speed;     // m/s
  double force = 0;
  double peak_force = 0;
  double peak_speed;
};

template <int kCode, bool kPrintRun>
void step_of(RunState& s, const StagePlan& plan, RunOutcome& outcome) {
  stage_step<kCode, kPrintRun>(s, plan, outcome);
}

template <bool kPrintRun, std::size_t... kCodes>
constexpr std::array<StageStep, sizeof...(kCodes)> step_table(std::index_sequence<kCodes...>) {
  return {&step_of<static_cast<int>(kCodes), kPrintRun>...};
}

// The step of each arrangement, by its code.
template <bool kPrintRun>
inline constexpr auto kStageSteps =
    step_table<kPrintRun>(std::make_index_sequence<kTopologyTable.size()>());

// Closes the stages whose trigger the step starting at `t` meets, the projectile at `x`;
// returns how many stay open.
inline std::size_t close_triggered(std::vector<StageRun>& stages, double t, double x, double dt) {
  std::size_t open = 0;
  for (StageRun& stage : stages) {
    if (stage.closed()) continue;
    if (stage.close_at == kNever && x >= stage.trigger_position) {
      stage.close_at = t + stage.delay;
    }
    if (!(t >= stage.close_at)) {
      ++open;
      continue;
    }
    stage.fired = t;
    stage.plan = stage_plan(*stage.setup, dt, x - stage.position);
    stage.plan.cursor_time = stage.plan.cursor_time - t;
  }
  return open;
}

// The share of the net force and power of each coil, from the coils' magnetic forces `Fm`
// (N), their sum's magnitudes `magnitudes` and the friction that acted, `friction` (N):
// each share is the coil's force less the friction in proportion to its magnitude, as a
// fraction of the shares' sum. A lone coil's share is exactly 1.
inline double share_of(double Fm, double magnitudes, double friction, double shares_sum) {
  if (shares_sum != 0) return (Fm - friction * (std::fabs(Fm) / magnitudes)) / shares_sum;
  return magnitudes > 0 ? std::fabs(Fm) / magnitudes : 0;
}

// The projectile step over every coil, after the circuits' step; false when the projectile's
// state or a closed stage's inductance turned non-finite.
template <MagnetizationModel M>
bool advance(Motion& motion, std::vector<StageRun>& stages, const ProjectileStep& shared,
             double dt) {
  const std::size_t n = stages.size();
  std::array<double, kMaxStages> forces;
  const double x = motion.position;
  if constexpr (M == MagnetizationModel::field_solver) {
    for (std::size_t k = 0; k < n; ++k) {
      const StageRun& stage = stages[k];
      forces[k] = stage.s.I == 0
                      ? 0
                      : stage.coil->template magnetic_force<M>(x - stage.position, stage.s.I);
    }
  } else {
    std::array<double, kMaxStages> front;
    std::array<double, kMaxStages> rear;
    double B1 = 0;
    double B2 = 0;
    const double h = shared.half_length();
    for (std::size_t k = 0; k < n; ++k) {
      const StageRun& stage = stages[k];
      front[k] = 0;
      rear[k] = 0;
      if (stage.s.I == 0) continue;
      front[k] = stage.coil->field(x - stage.position + h, stage.s.I);
      rear[k] = stage.coil->field(x - stage.position - h, stage.s.I);
      B1 += front[k];
      B2 += rear[k];
    }
    const double pole1 = shared.pole_strength<M>(B1);
    const double pole2 = shared.pole_strength<M>(B2);
    for (std::size_t k = 0; k < n; ++k) {
      forces[k] = stages[k].s.I == 0 ? 0 : shared.norm() * (front[k] * pole1 - rear[k] * pole2);
    }
  }

  double Fm = 0;
  double magnitudes = 0;
  for (std::size_t k = 0; k < n; ++k) {
    Fm += forces[k];
    magnitudes += std::fabs(forces[k]);
  }
  const double dK = shared.move(motion, Fm, dt);
  const double P = dK / dt;
  const double friction = Fm - motion.force;
  double shares_sum = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (forces[k] != 0) shares_sum += forces[k] - friction * (std::fabs(forces[k]) / magnitudes);
  }

  double probe = (motion.position - motion.position) + (motion.speed - motion.speed);
  for (std::size_t k = 0; k < n; ++k) {
    StageRun& stage = stages[k];
    if (!stage.closed()) continue;
    const double share = share_of(forces[k], magnitudes, friction, shares_sum);
    stage.work += dK * share;
    stage.s.position = motion.position - stage.position;
    stage.s.speed = motion.speed;
    stage.coil->template feed_back<M>(stage.s, stage.s.I, P * share, dt);
    probe += stage.s.inductance - stage.s.inductance;
  }
  return probe == 0;
}

// 0 while the circuit values of a step that can reach a sample, the store or the summary are
// finite, as in the single stage's test of its state.
template <bool kPrintRun>
double circuit_probe(const RunState& s) {
  double probe =
      (s.I - s.I) + (s.Vc - s.Vc) + (s.u - s.u) + (s.peak_switch_voltage - s.peak_switch_voltage);
  if constexpr (kPrintRun) probe += s.conduction_loss - s.conduction_loss;
  return probe;
}

// Runs at most `steps` steps and returns how many completed, `end` as the single stage's.
template <bool kProjectile, MagnetizationModel M, bool kPrintRun>
long long gun_loop(Motion& motion, std::vector<StageRun>& stages, const ProjectileStep& shared,
                   double dt, long long steps, GunSink& sink, LoopEnd& end) {
  std::array<StageSample, kMaxStages> samples{};
  const std::span<const StageSample> sampled(samples.data(), stages.size());
  double t = 0;
  long long done = 0;
  std::size_t open = stages.size();
  for (long long k = 1; k <= steps; ++k) {
    if (open > 0) open = close_triggered(stages, t, motion.position, dt);
    double probe = 0;
    for (std::size_t i = 0; i < stages.size(); ++i) {
      StageRun& stage = stages[i];
      if (stage.closed()) {
        if constexpr (kProjectile) {
          stage.s.position = motion.position - stage.position;
          stage.s.speed = motion.speed;
          stage.s.force = motion.force;
        }
        stage.step(stage.s, stage.plan, stage.outcome);
        probe += circuit_probe<kPrintRun>(stage.s);
      }
      samples[i] = StageSample{stage.s.I, stage.s.Vc};
    }
    t = t + dt;
    bool finite = probe == 0;
    if constexpr (kProjectile) finite = advance<M>(motion, stages, shared, dt) && finite;

    if (!finite) {
      end = LoopEnd::diverged;
      break;
    }
    ++done;
    sink.on_sample(GunSample{t, motion.speed, motion.force, motion.position, sampled});
    if (done % static_cast<long long>(step_loop_detail::kSampleBlock) == 0 &&
        !sink.go_on({done, steps})) {
      end = LoopEnd::cancelled;
      break;
    }
  }
  return done;
}

}  // namespace tarvik::gun_detail
