#pragma once
// Inductance and resistance shown in the largest unit that keeps the figure at 1 or above,
// truncated to the digits the program shows: the designer window and the graph header agree.

namespace tarvik {

struct UnitValue {
  double value;
  const char* unit;
};

// L in uH: nH below 1 uH, uH below 1000, mH below 1000000, H above.
UnitValue inductance_display(double L);
// R in Ohm: mOhm below 1 Ohm, Ohm below 1000, KOhm above.
UnitValue resistance_display(double R);

}  // namespace tarvik
