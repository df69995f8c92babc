#pragma once
// The forcing dialog: the measured open-coil inductance and resistance of a wound coil. Each
// change keeps the value at 0.001 or above and writes it into the store, where the next coil
// calculation with forcing on takes it; a change here recalculates nothing.

#include <QGroupBox>

#include "core/store.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace tarvik {

class Force : public toolkit::Window {
 public:
  Force(toolkit::WindowSystem& system, Store& store);

  QGroupBox* Frame1;         // "Parameter Forcing"
  toolkit::Label Label1;     // "Inductance"
  toolkit::TextField Text1;  // measured open-coil inductance, uH; at least 0.001
  toolkit::Label Label3;     // "uH"
  toolkit::Label Label2;     // "Resistance"
  toolkit::TextField Text2;  // measured coil resistance, Ohm; at least 0.001
  toolkit::Label Label4;     // "Ohm"

 private:
  void text1_change();
  void text2_change();

  Store& store_;
};

}  // namespace tarvik
