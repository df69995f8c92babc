#pragma once
// The discharge circuit: the capacitor bank, the coil and the switch arrangement, advanced by
// one explicit step. The rate of change of the current is taken from the values at the start
// of the step, the current advances by one Euler step and the capacitor voltage by the mean
// of the current before and after it (trapezoidal charge).
//
// Topology codes, with D(I) the switch drop in the drive voltage and k the switch factor of
// the capacitor clamp -(k * S + Vd):
//   0 "Damped RCL"                  D = 0          no clamp; the capacitor stays in the circuit
//   1 "Scr + diode (free running)"  D = S      k=1 the capacitor stays; no switch-off
//   2 "MosFET + diode + Res"        D = I * S  k=I free-wheeling through the diode, after the
//                                                  switch-off through diode and snubber
//   3 "IGBT + diode + R"            D = S      k=1 as code 2
//   4 "HalfBridge (MosFETs)"        D = 2 I S  k=I recovery into the capacitor
//   5 "HalfBridge (IGBTs)"          D = 2 S    k=1 as code 4
// S is a voltage drop (V) for the codes 1, 3 and 5 and an on-resistance (Ohm) for 2 and 4.
//
// Units: SI throughout (s, A, V, Ohm, F); the inductance is kept in uH as in the store and
// turned into H where it is used.

#include "sim/run_state.h"

namespace tarvik {

// A code outside 0 to 5 counts as 0, as an empty field does.
int topology_code(int stored);

struct CircuitParameters {
  int code = 0;
  double R = 0;     // coil resistance, Ohm
  double Resr = 0;  // external series resistance, Ohm
  double Rsn = 0;   // snubber resistance, Ohm
  double S = 0;     // switch drop, V, or on-resistance, Ohm
  double Vd = 0;    // diode forward drop, V
  double C = 0;     // capacity, F
  // The print run's rules: the capacitor phase whenever t < toff, a free-wheeling diode
  // without snubber and with the drop against the current's sign, the half-bridge recovery
  // through two switch drops and R alone, one clamp level -(S + Vd) for all codes, no switch
  // voltage peak, and the conduction loss accumulated step by step.
  bool print_run = false;
};

// The drive voltage, the circuit update and the reverse-current stop with the capacitor clamp
// of one step. `s.t` is already advanced to the end of the step.
void circuit_update(RunState& s, const CircuitParameters& p, double dt);

}  // namespace tarvik
