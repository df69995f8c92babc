#pragma once
// The forcing dialog: the measured open-coil inductance and resistance of a wound coil, which
// the next coil calculation with forcing on takes; a change here recalculates nothing.

#include <QGroupBox>

#include "settings/session_window.h"
#include "toolkit/controls.h"

namespace tarvik {

class Force : public SessionWindow {
 public:
  explicit Force(SimulationWindows& views);

  void show_form(const DesignSession& session) override;

  QGroupBox* Frame1;         // "Parameter Forcing"
  toolkit::Label Label1;     // "Inductance"
  toolkit::TextField Text1;  // measured open-coil inductance, uH; at least 0.001
  toolkit::Label Label3;     // "uH"
  toolkit::Label Label2;     // "Resistance"
  toolkit::TextField Text2;  // measured coil resistance, Ohm; at least 0.001
  toolkit::Label Label4;     // "Ohm"
  toolkit::Button Command1;  // "Close": hides the dialog
};

}  // namespace tarvik
