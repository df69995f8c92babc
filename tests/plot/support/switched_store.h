#pragma once
// The designer's default coil with the projectile on and a topology chosen with the topology
// dialog's switch values (10 mOhm for the MOSFET switches, 1.4 V for the others, a 0.8 V
// diode, 10 mOhm ESR), switched off by hand at `time_off_us`, where the cursor reads too.

#include "default_store.h"

namespace tarvik::testing {

inline Store switched_default_store(int topology, double time_off_us) {
  Store s = default_store();
  s.NoProjectile = false;
  s.Topology = topology;
  s.SwitchDrop = topology == 2 || topology == 4 ? 0.01 : 1.4;  // Ohm or V
  s.DiodeDrop = 0.8;
  s.Esr = 0.01;
  s.TimeOff = time_off_us;
  s.CursorTime = time_off_us;
  s.ManualOff = topology > 1;
  return s;
}

}  // namespace tarvik::testing
