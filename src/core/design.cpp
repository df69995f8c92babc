/*
 * Holds the table of design inputs and the functions that look rows up in it, and keeps a design
 * as texts filed under the same keys. A row is identified by its key, because control names such
 * as Text1 recur in several windows. default_design() fills a design from the table, after which
 * set() replaces single texts and value() reads them back. Values stay as text throughout; nothing
 * here parses a number or checks a range.
 */
#include "core/design.h"

#include <algorithm>

namespace tarvik {
namespace {

using enum DesignKind;
using W = DesignWindow;
using O = OptionForm;

// clang-format off
constexpr DesignField kDesignFields[] = {
    {"turns", text, W::designer, "Text1", 1, "", "320", O::value, "TEXT", "number of turns (designer)"},
    {"wire-diameter-mm", text, W::designer, "Text2", 2, "mm", "0.7", O::value, "TEXT", "bare copper diameter, mm"},
    {"enamel-um", text, W::designer, "Text3", 3, "um", "25", O::value, "TEXT", "enamel thickness, um"},
    {"support-diameter-mm", text, W::designer, "Text4", 4, "mm", "8", O::value, "TEXT", "support diameter, mm"},
    {"winding-length-cm", text, W::designer, "Text5", 5, "cm", "3", O::value, "TEXT", "winding length, cm"},
    {"copper-density", text, W::designer, "Text6", 6, "Kg/m^3", "8920", O::value, "TEXT", "copper density, Kg/m^3"},
    {"conductivity", text, W::designer, "Text7", 7, "x10^7 S/m", "5.8", O::value, "TEXT", "copper conductivity, x10^7 S/m"},
    {"voltage", text, W::designer, "Text14", 14, "V", "300", O::value, "TEXT", "initial capacitor voltage, V"},
    {"capacity-uf", text, W::designer, "Text15", 15, "uF", "1000", O::value, "TEXT", "capacitor bank capacity, uF"},
    {design_keys::kBankRating, text, W::designer, "Text23", 23, "V", "", O::value, "TEXT", "voltage rating of the bank, V (empty: none)"},
    {design_keys::kMeasuredValues, on_off, W::designer, "Check1", 0, "", "off", O::none, "", ""},
    {design_keys::kMeasuredInductance, text, W::forcing, "Text1", 1, "uH", "1", O::value, "TEXT", "measured open-coil inductance, uH (forcing on)"},
    {design_keys::kMeasuredResistance, text, W::forcing, "Text2", 2, "Ohm", "1", O::value, "TEXT", "measured coil resistance, Ohm (forcing on)"},
    {design_keys::kGraph, graph, W::designer, "Option1", 0, "", "hidden", O::none, "", ""},
    {"timestep-us", text, W::simulation, "Text1", 1, "us", "1", O::value, "TEXT", "simulation time step, us"},
    {design_keys::kTimescale, text, W::simulation, "Text2", 2, "us", "5000", O::value, "TEXT", "simulated time span, us"},
    {design_keys::kTopology, topology, W::simulation, "Option2", 0, "", "0", O::value, "N", "0 damped RCL, 1 to 5 a switch arrangement"},
    {"switch", text, W::topology, "Text1", 1, "mV", "1400", O::value, "TEXT", "switch drop, mV, or on-resistance, mOhm"},
    {"diode-mv", text, W::topology, "Text2", 2, "mV", "800", O::value, "TEXT", "diode forward drop, mV"},
    {"esr-mohm", text, W::topology, "Text3", 3, "mOhm", "10", O::value, "TEXT", "external series resistance, mOhm"},
    {"snubber-mohm", text, W::topology, "Text4", 4, "mOhm", "10", O::value, "TEXT", "snubber resistor, mOhm"},
    {design_keys::kSwitchRating, text, W::topology, "Text6", 6, "A", "", O::value, "TEXT", "peak current rating of the switch, A (empty: none)"},
    {design_keys::kProjectile, on_off, W::simulation, "Check1", 0, "", "off", O::flag, "", "turn the projectile simulation on"},
    {"proj-diameter-mm", text, W::projectile, "Text1", 1, "mm", "5.5", O::value, "TEXT", "projectile diameter, mm"},
    {"proj-length-mm", text, W::projectile, "Text2", 2, "mm", "30", O::value, "TEXT", "projectile length, mm"},
    {"proj-mass-g", text, W::projectile, "Text3", 3, "g", "6", O::value, "TEXT", "projectile weight, g"},
    {"start-position-mm", text, W::projectile, "Text4", 4, "mm", "-30", O::value, "TEXT", "starting position, mm"},
    {"start-speed", text, W::projectile, "Text5", 5, "m/s", "0", O::value, "TEXT", "starting speed, m/s"},
    {"sat-magnetization", text, W::projectile, "Text6", 6, "T", "2.15", O::value, "TEXT", "saturation magnetization, T"},
    {"initial-susc", text, W::projectile, "Text7", 7, "", "6000", O::value, "TEXT", "initial susceptibility"},
    {"fzi-factor", text, W::projectile, "Text8", 8, "", "0.5", O::value, "TEXT", "FZI factor (printed graphs)"},
    {"cross-point-mm", text, W::projectile, "Text9", 9, "mm", "1000", O::value, "TEXT", "cross-point, mm"},
    {"max-force", text, W::projectile, "Text10", 10, "N", "100", O::value, "TEXT", "top of the force axis, N"},
    {"max-speed", text, W::projectile, "Text12", 12, "m/s", "30", O::value, "TEXT", "top of the speed axis, m/s"},
    {design_keys::kAutoForce, on_off, W::projectile, "Check1", 0, "", "off", O::none, "", ""},
    {design_keys::kAutoSpeed, on_off, W::projectile, "Check2", 0, "", "off", O::none, "", ""},
    {"friction", text, W::projectile, "Text14", 14, "m/s^2", "5.6", O::value, "TEXT", "static friction coefficient, m/s^2"},
    {"norm-constant", text, W::projectile, "Text15", 15, "", "1", O::value, "TEXT", "normalisation constant"},
    {design_keys::kModel, model, W::projectile, "Option1", 0, "", "polynomial", O::value, "MODEL", "polynomial, tanh, custom or field-solver"},
    {"bh-curve", curve, W::curve_editor, "Hfield", 0, "A/m, T", "", O::value, "FILE", "39 rows \"H, B\" for the B-H curve editor"},
    {design_keys::kTimeOff, time, W::simulation, "Picture1", 0, "us", "", O::value, "T", "place the switch-off time, us (topology 2 to 5)"},
};
// clang-format on

}  // namespace

// The span covers a constant table that lasts for the whole run, so callers may keep it or
// pointers to its rows. Rows come in the order in which they are written above.
std::span<const DesignField> design_fields() {
  return kDesignFields;
}

// Scans the table for an exact, case-sensitive match and gives null for an unknown key, which the
// caller must test for. A pointer that is found stays valid for the whole run.
const DesignField* find_design_field(std::string_view key) {
  const auto found = std::find_if(std::begin(kDesignFields), std::end(kDesignFields),
                                  [key](const DesignField& row) { return row.key == key; });
  return found == std::end(kDesignFields) ? nullptr : &*found;
}

// Decides by the key alone: the two automatic axis switches, whose default is "off", and the two
// ratings, whose default is empty. It does not see the design's value, so whether that value is at
// its default has to be compared separately.
bool left_out_at_default(const DesignField& row) {
  return row.key == design_keys::kAutoForce || row.key == design_keys::kAutoSpeed ||
         row.key == design_keys::kSwitchRating || row.key == design_keys::kBankRating;
}

// Null means that the key has no entry, which differs from an entry with empty text: a default
// design has an empty bank rating but no curve entry at all. The pointer leads into the design
// itself, so it must not outlive the design.
const std::string* Design::value(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

// Adds the entry or replaces its text, copying both views, so the caller's buffers may go away
// afterwards. The key is not checked against the table; a misspelt one is stored as a new entry
// that no row matches.
void Design::set(std::string_view key, std::string_view value) {
  values.insert_or_assign(std::string(key), std::string(value));
}

// Gives each table row except the curve an entry holding its default text, so value() finds these
// keys without a fallback.
Design default_design() {
  Design design;
  for (const DesignField& row : kDesignFields) {
    // The curve row is left out, so value("bh-curve") is null until one is set. Other rows with an
    // empty default, such as the switch-off time, do get an entry.
    if (row.kind != DesignKind::curve) design.values.emplace(row.key, row.default_text);
  }
  return design;
}

}  // namespace tarvik
