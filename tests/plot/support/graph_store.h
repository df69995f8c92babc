#pragma once
// A store as the program leaves it before a redraw: 300 V on 1000 uF through 0.1 Ohm and
// 100 uH, the switch losses of the topology dialog's defaults, the projectile window's
// defaults with the projectile off, and the switch-off at 1000 us.

#include "core/store.h"

namespace tarvik::testing {

inline Store graph_store(int topology) {
  Store s;
  s.CapVoltage = 300;
  s.Capacity = 1000;
  s.Resistance = 0.1;
  s.Inductance = 100;
  s.OpenCoilInductance = 100;
  s.PeakCurrent = 150;
  s.Topology = topology;
  s.SwitchDrop = 1.4;
  s.DiodeDrop = 0.8;
  s.Esr = 0.01;
  s.SnubberResistance = 0.01;
  s.TimeOff = 1000;
  s.NoProjectile = true;
  s.ForceMax = 100;
  s.ForceMin = -100;
  s.SpeedMax = 30;
  s.SpeedMin = -30;
  s.ProjMass = 0.006;
  s.ProjLength = 0.03;
  s.ProjDiameter = 0.0055;
  s.StartPosition = -0.03;
  s.CrossPoint = 1;
  s.FziFactor = 0.5;
  s.Pi = 3.1415926534;
  s.Mu0 = 4 * 3.14159265 * 1e-7;
  return s;
}

}  // namespace tarvik::testing
