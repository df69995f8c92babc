#pragma once
// A design: every input a user can set, as the texts its fields hold and the words of its
// choices, under the keys of the design table. Texts stay exactly as typed, because the
// field rules work on texts. A design may be partial: a key it does not hold is left as it
// is when the design is applied.
//
// The design table is the one list of these inputs, in the fixed order in which they are
// applied: the command line's options, its help and the read-back all come from it.

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/store.h"

namespace tarvik {

// The window whose control holds a design value.
enum class DesignWindow { designer, forcing, simulation, topology, projectile, curve_editor };

// What the value is and how it reaches its control.
enum class DesignKind {
  text,      // the text of a field
  on_off,    // a check box: "on" or "off"
  graph,     // the designer's show/hide pair: "shown" or "hidden"
  topology,  // "0" for the damped circuit, else the topology dialog's code "1" to "5"
  model,     // the projectile window's model button: a model name
  curve,     // the B-H editor's 39 H and B cells
  time,      // the last manually placed switch-off time in us, "" when none
};

// How the command line sets the value.
enum class OptionForm { none, value, flag };

struct DesignField {
  std::string_view key;
  DesignKind kind;
  DesignWindow window;
  std::string_view control;  // the control's name in its window
  int number;                // N of the control TextN; 0 for other controls
  std::string_view unit;
  std::string_view default_text;
  OptionForm option;
  std::string_view placeholder;  // what the option's value stands for
  std::string_view help;
};

namespace design_words {
inline constexpr std::string_view kOn = "on";
inline constexpr std::string_view kOff = "off";
inline constexpr std::string_view kShown = "shown";
inline constexpr std::string_view kHidden = "hidden";
}  // namespace design_words

// The keys that code applies or checks by name.
namespace design_keys {
inline constexpr std::string_view kMeasuredValues = "measured-values";
inline constexpr std::string_view kMeasuredInductance = "measured-inductance-uh";
inline constexpr std::string_view kMeasuredResistance = "measured-resistance-ohm";
inline constexpr std::string_view kGraph = "graph";
inline constexpr std::string_view kTimescale = "timescale-us";
inline constexpr std::string_view kTopology = "topology";
inline constexpr std::string_view kProjectile = "projectile";
inline constexpr std::string_view kModel = "model";
inline constexpr std::string_view kTimeOff = "time-off-us";
inline constexpr std::string_view kAutoForce = "auto-force";
inline constexpr std::string_view kAutoSpeed = "auto-speed";
inline constexpr std::string_view kSwitchRating = "switch-rating-a";
inline constexpr std::string_view kBankRating = "bank-rating-v";
}  // namespace design_keys

// Keys that came after the first files were written: a file leaves them out while they hold
// their default, so that a design that does not use them saves as it always did.
bool left_out_at_default(const DesignField& row);

// The design table, in the order the values are applied.
std::span<const DesignField> design_fields();
// The row of `key`; none for a key the table does not hold.
const DesignField* find_design_field(std::string_view key);

struct CurvePoint {
  std::string h;  // A/m
  std::string b;  // T
  bool operator==(const CurvePoint&) const = default;
};
using CurveTexts = std::array<CurvePoint, kCurvePoints>;

using DesignValues = std::map<std::string, std::string, std::less<>>;

struct Design {
  // Every value but the curve, by key.
  DesignValues values;
  std::optional<CurveTexts> bh_curve;
  // The coil's resistance (Ohm) and empty-coil inductance (uH) the last run took, where the
  // edits that led to the texts left other values than the texts alone give: the forcing
  // dialog's rule keeps the truncated texts it mirrors only when a mirror changes them.
  std::optional<double> run_resistance_ohm = std::nullopt;
  std::optional<double> run_inductance_uh = std::nullopt;
  // How many stages the gun has, none where the design does not say; the values of the
  // stages after the first by stage key, stage 2 first, each as partial as the design is.
  std::optional<std::size_t> stages = std::nullopt;
  std::vector<DesignValues> later_stages = {};
  // The stage the windows show, where the command line chooses one; no design file holds it.
  std::optional<std::size_t> shown_stage = std::nullopt;

  // The value of `key`; none when the design does not hold it.
  const std::string* value(std::string_view key) const;
  void set(std::string_view key, std::string_view value);
  bool operator==(const Design&) const = default;
};

// The design file's keys of the values the last run took. They are no input, so they have no
// row in the design table: no option sets them and no read-back holds them.
struct RunValueKey {
  std::string_view key;
  std::optional<double> Design::*value;
};
inline constexpr std::array<RunValueKey, 2> kRunValueKeys{{
    {"run-resistance-ohm", &Design::run_resistance_ohm},
    {"run-inductance-uh", &Design::run_inductance_uh},
}};

// Every key but the curve with the table's default text.
Design default_design();

}  // namespace tarvik
