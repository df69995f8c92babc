/*
 * Sets up and closes the run of one stage, around the steps that stage_step takes. initial_state
 * gives the state those steps change, stage_plan the constants they share, and close_run copies
 * the last state into the outcome and summary. Times and capacity change here from the store's
 * units to seconds and farads, while the state's inductance stays in uH.
 */
#include "sim/stage_run.h"

#include <cmath>

#include "sim/run_accuracy.h"

namespace tarvik {
namespace {

// The peak speed starts far below any speed a run can reach.
constexpr double kNoSpeedYet = -1e14;

}  // namespace

RunState initial_state(const RunSetup& setup) {
  RunState s;
  s.inductance = setup.open_inductance;
  s.peak_switch_voltage = setup.cap_voltage;
  s.peak_inductance = setup.open_inductance;
  s.peak_speed = kNoSpeedYet;
  s.position = setup.start_position;
  s.speed = setup.start_speed;
  s.Vc = setup.cap_voltage;
  // stage_step compares magnitudes against this, so a bank charged to -400 V starts its peak at
  // 400.
  s.peak_bank_voltage = std::fabs(setup.cap_voltage);
  s.toff = setup.time_off / 1000000;
  return s;
}

StagePlan stage_plan(const RunSetup& setup, double dt, double closing_position) {
  // may_cross is settled once, before the first step. With the cross-point at 0.01 m, a projectile
  // at -0.03 m can trigger the switch-off; one already at 0.02 m cannot, or it would fire at once.
  return StagePlan{
      .circuit = CircuitParameters{setup.resistance, setup.esr, setup.snubber_resistance,
                                   setup.switch_drop, setup.diode_drop, setup.capacity / 1000000},
      .dt = dt,
      .half_capacity = setup.capacity / 1000000 / 2,
      .half_inductance = setup.open_inductance / 1000000 / 2,
      .cursor_time = setup.cursor_time / 1000000,
      .cross_point = setup.cross_point,
      .may_cross = setup.projectile_on && setup.topology->can_switch_off() &&
                   setup.cross_point > closing_position,
  };
}

void close_run(const RunSetup& setup, const RunState& s, const char* reason, RunResult& result) {
  // The projectile's state of the last finite step; the cursor of a switched topology starts
  // at the switch-off time.
  RunOutcome& outcome = result.outcome;
  outcome.proj_position = s.position;
  outcome.proj_speed = s.speed;
  outcome.peak_current = s.peak_current;
  if (setup.topology->can_switch_off()) {
    // An automatic switch-off at 1500 us puts the cursor at 1500; without one, the set-up's own
    // switch-off time is used.
    outcome.cursor_time = outcome.time_off.value_or(setup.time_off);
  }

  RunSummary& summary = result.summary;
  summary.peak_current = s.peak_current;
  summary.peak_switch_voltage = s.peak_switch_voltage;
  summary.last_drive_voltage = s.u;
  summary.peak_force = s.peak_force;
  summary.peak_speed = s.peak_speed;
  summary.peak_inductance = s.peak_inductance;
  summary.conduction_loss = s.conduction_loss;
  // The steps add up only I^2 dt, so the constant resistance comes in here: 0.1 Ohm and 50 A^2 s
  // give 5 J.
  summary.coil_heat = setup.resistance * s.current_squared_time;
  summary.switch_heat = s.switch_heat;
  summary.diode_heat = s.diode_heat;
  summary.esr_heat = s.esr_heat;
  summary.snubber_heat = s.snubber_heat;
  summary.peak_bank_voltage = s.peak_bank_voltage;
  summary.accuracy = run_accuracy(setup, s.peak_stored_energy, s.peak_current);
  const ParsedInputs& inputs = setup.inputs;
  if (setup.projectile_on && inputs.model == MagnetizationModel::field_solver &&
      inputs.field_force != nullptr) {
    summary.field_inductance = 1000000 * inputs.field_force->empty_coil_inductance();
  }
  // A std::string must not be built from a null pointer; without a reason the text stays empty,
  // which marks a complete run.
  if (reason != nullptr) summary.stop_reason = reason;
}

}  // namespace tarvik
