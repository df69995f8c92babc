#pragma once
// The switch arrangements of the discharge circuit, one row per topology code: the registry in
// which the store's code, design files, the dialog and the engine all find an arrangement.
// Everything that differs between arrangements is read from its row: the captions, the switch
// drop in the drive voltage, the capacitor clamp, whether the switch can be turned off and what
// the coil current does afterwards, and whether a snubber resistor takes part.
//
// With S the switch value (a voltage drop in V, or an on-resistance in Ohm for a MOSFET) and
// Vd the diode drop, the drive voltage holds the switch drop D(I) and, while the switch
// conducts, the capacitor is clamped at -(k * S + Vd):
//   0 "Damped RCL"                  D = 0          no clamp; the capacitor stays in the circuit
//   1 "Scr + diode (free running)"  D = S      k=1 the capacitor stays; no switch-off
//   2 "MosFET + diode + Res"        D = I * S  k=I free-wheeling through the diode, after the
//                                                  switch-off through diode and snubber
//   3 "IGBT + diode + R"            D = S      k=1 as code 2
//   4 "HalfBridge (MosFETs)"        D = 2 I S  k=I recovery into the capacitor
//   5 "HalfBridge (IGBTs)"          D = 2 S    k=1 as code 4
// The half bridges clamp with one switch and one diode drop, unlike their drive voltage.

#include <array>
#include <optional>
#include <string_view>

namespace tarvik {

// D(I), and with |I| for I the drop across the conducting switches in the print run's loss.
enum class SwitchDropRule {
  none,             // 0
  one_drop,         // S
  one_resistance,   // I * S
  two_drops,        // 2 * S
  two_resistances,  // 2 * I * S
};

// When the capacitor clamp and the reverse-current stop apply.
enum class ClampRule {
  never,
  always,           // a switch that cannot be turned off
  while_switch_on,  // before the switch-off time; afterwards the clamp keeps its last value
};

// Where the coil current goes once the capacitor phase is over.
enum class AfterSwitchOff {
  capacitor_stays,  // no switch-off: the capacitor stays in the circuit
  free_wheeling,    // through the diode, after the switch-off also through the snubber
  recovery,         // back into the capacitor through two diodes
};

struct TopologyRow {
  int code;
  const char* caption;
  SwitchDropRule drop;
  ClampRule clamp;
  AfterSwitchOff after_off;
  bool snubber;  // the snubber resistor takes part (and its field can be edited)

  bool has_switch() const { return drop != SwitchDropRule::none; }
  // S is an on-resistance (a MOSFET's): the clamp follows the current, k = I rather than 1.
  bool switch_is_resistance() const {
    return drop == SwitchDropRule::one_resistance || drop == SwitchDropRule::two_resistances;
  }
  // The current passes two switches (the half bridges), which double the switch drop.
  bool two_switches() const {
    return drop == SwitchDropRule::two_drops || drop == SwitchDropRule::two_resistances;
  }
  bool can_switch_off() const { return after_off != AfterSwitchOff::capacitor_stays; }
  bool half_bridge() const { return after_off == AfterSwitchOff::recovery; }
};

inline constexpr std::array<TopologyRow, 6> kTopologyTable{{
    {0, "Damped RCL", SwitchDropRule::none, ClampRule::never, AfterSwitchOff::capacitor_stays,
     false},
    {1, "Scr + diode (free running)", SwitchDropRule::one_drop, ClampRule::always,
     AfterSwitchOff::capacitor_stays, false},
    {2, "MosFET + diode + Res", SwitchDropRule::one_resistance, ClampRule::while_switch_on,
     AfterSwitchOff::free_wheeling, true},
    {3, "IGBT + diode + R", SwitchDropRule::one_drop, ClampRule::while_switch_on,
     AfterSwitchOff::free_wheeling, true},
    {4, "HalfBridge (MosFETs)", SwitchDropRule::two_resistances, ClampRule::while_switch_on,
     AfterSwitchOff::recovery, false},
    {5, "HalfBridge (IGBTs)", SwitchDropRule::two_drops, ClampRule::while_switch_on,
     AfterSwitchOff::recovery, false},
}};

// The codes with a switch, 1 to kSwitchedTopologies: the dialog's options, in order.
inline constexpr int kSwitchedTopologies = static_cast<int>(kTopologyTable.size()) - 1;

// The row of a stored code; a code outside the table counts as 0, as an empty field does.
const TopologyRow& topology_of(int stored);
// The code of a design text, a single digit of the table; none for another text.
std::optional<int> topology_code(std::string_view text);

}  // namespace tarvik
