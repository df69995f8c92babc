/*
 * Works out a run's capacitor, coil and kinetic energies from its last drive voltage and the
 * store's end and switch-off values.
 */
#include "sim/run_energies.h"

#include <cmath>

namespace tarvik {

RunEnergies run_energies(const RunSummary& r, const Store& s) {
  const double C = s.Capacity;
  const double V0 = s.CapVoltage;
  const double u = r.last_drive_voltage;
  const double Voff = s.VoltageOff;
  const double Ioff = s.CurrentOff;
  const double m = s.ProjMass;
  const double v = s.ProjSpeed;
  const double vs = s.StartSpeed;
  RunEnergies e{};
  // 1000 uF at 400 V gives 1000 * 160000 / 2000000 = 80 J.
  e.E0 = C * (V0 * V0) / (2 * 1000000);
  e.Eend = C * (u * u) / (2 * 1000000);
  e.Eoff = C * (Voff * Voff) / (2 * 1000000);
  e.Emag = s.Inductance * (Ioff * Ioff) / (2 * 1000000);
  e.Erec = std::fabs(e.Eend - e.Eoff);
  e.Kend = m * (v * v) / 2;
  e.Kstart = m * (vs * vs) / 2;
  return e;
}

}  // namespace tarvik
