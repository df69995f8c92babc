#pragma once
// The energies of a finished run, in J, from its end values and the store as it left it.
// C is in uF, hence the divisor 2 * 1000000. A capacitor's energy is C V^2 / 2 whichever way it
// is charged, so that a reversed bank is the mirror of its design, and a kinetic energy is
// m v^2 / 2 whichever way the projectile moves.

#include "core/store.h"
#include "sim/run_simulation.h"

namespace tarvik {

struct RunEnergies {
  double E0;      // capacitor at the start: C * V0^2 / (2 * 1000000)
  double Eend;    // capacitor at the end, from the last step's drive voltage u, not its Vc
  double Eoff;    // capacitor at switch-off
  double Emag;    // coil at switch-off, with the empty-coil inductance
  double Erec;    // returned to the capacitor after switch-off: |Eend - Eoff|
  double Kend;    // kinetic at the end
  double Kstart;  // kinetic at the start

  // Taken from the capacitor.
  double consumed() const { return E0 - Eend; }
  // Gained by the projectile; negative when it was braked.
  double kinetic_gain() const { return Kend - Kstart; }
};

RunEnergies run_energies(const RunSummary& summary, const Store& store);

}  // namespace tarvik
