#pragma once
// A bare circuit for the tests of the discharge: projectile off, the switch never turned off
// by the start-up time, everything else zero unless a test sets it.

#include "core/store.h"

namespace tarvik::testing {

// V0 in V, C in uF, L in uH, R in Ohm.
inline Store circuit_store(int code, double V0, double C, double L, double R) {
  Store s;
  s.NoProjectile = true;
  s.Topology = code;
  s.CapVoltage = V0;
  s.Capacity = C;
  s.Inductance = L;
  s.OpenCoilInductance = L;
  s.Resistance = R;
  s.TimeOff = 10000;
  s.Pi = 3.1415926534;
  s.Mu0 = 4 * 3.14159265 * 1e-7;
  return s;
}

}  // namespace tarvik::testing
