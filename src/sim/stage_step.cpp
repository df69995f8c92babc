/*
 * Turns a run's setup into the state its first step starts from and the constants its steps share,
 * with micro-units divided by a million up front.
 */
#include "sim/stage_step.h"

#include <cmath>

namespace tarvik {
namespace {

// The peak speed starts far below any speed a run can reach.
constexpr double kNoSpeedYet = -1e14;

}  // namespace

RunState initial_state(const RunSetup& setup) {
  RunState s;
  // Stays in the setup's own unit, undivided, unlike the plan's half_inductance.
  s.inductance = setup.open_inductance;
  s.peak_switch_voltage = setup.cap_voltage;
  s.peak_inductance = setup.open_inductance;
  s.peak_speed = kNoSpeedYet;
  s.position = setup.start_position;
  s.speed = setup.start_speed;
  s.Vc = setup.cap_voltage;
  // A magnitude, unlike the peak switch voltage above: a bank charged to -400 starts its peak at
  // 400.
  s.peak_bank_voltage = std::fabs(setup.cap_voltage);
  s.toff = setup.time_off / 1000000;
  return s;
}

// A cross point equal to closing_position leaves may_cross false, as the comparison is strict.
StagePlan stage_plan(const RunSetup& setup, double dt, double closing_position) {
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

}  // namespace tarvik
