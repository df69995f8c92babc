#pragma once
// The run of one stage's circuit on its own clock: its state when its switch closes, the plan
// its steps share, one step (the automatic switch-off, the peaks, the advance of the clock,
// the cursor sample and the circuit update) and its results after the last step. The
// single-stage run and the gun's run both run their circuits through it, so that a stage
// follows the single stage's rules to the bit. The step is inline, because it runs inside the
// runs' loops.

#include <cmath>

#include "sim/circuit.h"
#include "sim/run_outcome.h"
#include "sim/run_setup.h"
#include "sim/run_simulation.h"
#include "sim/run_state.h"

namespace tarvik {

// What every step of one stage's circuit shares.
struct StagePlan {
  CircuitParameters circuit;
  double dt;  // s
  // C / 2 in F and the empty coil's L / 2 in H, for the energy the circuit holds.
  double half_capacity;
  double half_inductance;
  double cursor_time;  // s, on the stage's clock
  double cross_point;  // m, against the stage's coil
  bool may_cross;      // the automatic switch-off can fire
};

// The state of the stage `setup` describes when its switch closes, the projectile at its start.
RunState initial_state(const RunSetup& setup);

// The plan of the stage `setup` describes, stepped by `dt` (s); `closing_position` is the
// projectile's position against the stage's coil when its switch closes (m): the automatic
// switch-off needs a projectile that still stands before the cross-point.
StagePlan stage_plan(const RunSetup& setup, double dt, double closing_position);

// Fills `result` from the state `s` the stage's last finite step left: its summary but for the
// step count, and the outcome's closing values; `reason`, when not nullptr, why the run stopped.
void close_run(const RunSetup& setup, const RunState& s, const char* reason, RunResult& result);

// `s.position` is the projectile's against the stage's
// coil; `s.force` and `s.speed` are the projectile's, as the previous step left them.
template <int kCode, bool kPrintRun>
[[gnu::always_inline]] inline void stage_step(RunState& s, const StagePlan& plan,
                                              RunOutcome& outcome) {
  const double dt = plan.dt;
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
}

}  // namespace tarvik
