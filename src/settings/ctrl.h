#pragma once
// The switch topology dialog "Control Options": which of five switch arrangements drives the
// coil, and the loss values of the switched circuit.

#include <QGroupBox>

#include "core/switch_topology.h"
#include "settings/control_array.h"
#include "settings/session_window.h"
#include "toolkit/controls.h"

namespace tarvik {

class SimulationWindows;

class ctrl : public SessionWindow {
 public:
  static constexpr int kTopologies = kSwitchedTopologies;

  explicit ctrl(SimulationWindows& windows);

  void show_form(const DesignSession& session) override;

  // The option of topology `number`, 1 to 5.
  toolkit::OptionButton& option(int number) const { return options_[number - 1]; }
  // The field TextN for `number` N, 1 to 5.
  toolkit::TextField& field(int number);

 public:
  QGroupBox* Frame1;  // "Topology": around the five options
  QGroupBox* Frame2;  // "Semiconductors"
  QGroupBox* Frame3;  // "External resistance (ESR,etc)"
  QGroupBox* Frame4;  // "Snubber resistor"

 private:
  toolkit::OptionGroup group_;
  ControlArray<toolkit::OptionButton> options_;

 public:
  toolkit::OptionButton& Option1;       // "Scr + diode (free running)", topology 1
  toolkit::OptionButton& Option2;       // "MosFET + diode + Res", topology 2
  toolkit::OptionButton& Option3;       // "IGBT + diode + R", topology 3
  toolkit::OptionButton& Option4;       // "HalfBridge (MosFETs)", topology 4
  toolkit::OptionButton& Option5;       // "HalfBridge (IGBTs)", topology 5
  toolkit::Label Label1;                // name of the switch value: a voltage drop or a resistance
  ControlArray<toolkit::Label> Label7;  // "2x" marks of the switch (0) and diode (1) values
  toolkit::TextField Text1;             // switch drop, mV, or on-resistance, mOhm, by topology
  toolkit::Label Label2;                // unit of Text1: "mV" or "mOhm"
  toolkit::Label Label5;                // "Diode voltage drop"
  toolkit::TextField Text2;             // diode forward drop, mV
  toolkit::Label Label6;                // "mV", unit of Text2
  toolkit::TextField Text3;             // external series resistance, mOhm
  toolkit::Label Label8;                // "mOhm", unit of Text3
  toolkit::TextField Text4;             // snubber resistance, mOhm; editable for topologies 2 and 3
  toolkit::Label Label9;                // "mOhm", unit of Text4
  toolkit::Label Label10;               // "Switch-off at"
  toolkit::TextField Text5;             // switch-off time, us: placed as a right click does
  toolkit::Label Label11;               // "us", unit of Text5
  toolkit::Label Label12;               // "Peak current rating"
  toolkit::TextField Text6;             // the switch's peak current rating, A; empty for none
  toolkit::Label Label13;               // "A", unit of Text6
};

}  // namespace tarvik
