#pragma once
// What each window of a design session holds: the texts of its fields, its choices and the
// captions and colours its rules write, as plain values. A window that does not exist has no
// form; creating it starts its form from these defaults, as a fresh window shows them.

#include <array>
#include <optional>
#include <string>

#include "core/colours.h"
#include "core/design.h"
#include "core/magnetization_model.h"
#include "core/switch_topology.h"

namespace tarvik {

// The text fields of a form, addressed by their number N (of TextN) from 1.
template <int Count>
class FieldTexts {
 public:
  static constexpr int kCount = Count;
  const std::string& operator()(int number) const { return texts_[index(number)]; }
  std::string& operator()(int number) { return texts_[index(number)]; }
  bool operator==(const FieldTexts&) const = default;

 private:
  static std::size_t index(int number) { return static_cast<std::size_t>(number - 1); }
  std::array<std::string, static_cast<std::size_t>(Count)> texts_;
};

// The fields of each window by what they hold: the number N of the window's field TextN.
namespace coil_field {
inline constexpr int kTurns = 1;
inline constexpr int kWireDiameter = 2;
inline constexpr int kEnamel = 3;
inline constexpr int kSupportDiameter = 4;
inline constexpr int kWindingLength = 5;
inline constexpr int kCopperDensity = 6;
inline constexpr int kConductivity = 7;
inline constexpr int kTurnsPerLayer = 8;
inline constexpr int kLayers = 9;
inline constexpr int kExternalDiameter = 10;
inline constexpr int kWireLength = 11;
inline constexpr int kAverageRadius = 12;
inline constexpr int kThickness = 13;
inline constexpr int kVoltage = 14;
inline constexpr int kCapacity = 15;
inline constexpr int kPeakCurrent = 16;
inline constexpr int kCopperWeight = 17;
inline constexpr int kInductance = 18;
inline constexpr int kResistance = 19;
inline constexpr int kPeakField = 20;
inline constexpr int kFieldEnergy = 21;
inline constexpr int kBankEnergy = 22;
inline constexpr int kBankRating = 23;  // V, empty for none
}  // namespace coil_field
namespace forcing_field {
inline constexpr int kInductance = 1;  // uH
inline constexpr int kResistance = 2;  // Ohm
}  // namespace forcing_field
namespace simulation_field {
inline constexpr int kTimestep = 1;   // us
inline constexpr int kTimescale = 2;  // us
}  // namespace simulation_field
namespace arrangement_field {
inline constexpr int kSwitch = 1;        // mV, or mOhm for the MOSFET arrangements
inline constexpr int kDiode = 2;         // mV
inline constexpr int kEsr = 3;           // mOhm
inline constexpr int kSnubber = 4;       // mOhm
inline constexpr int kSwitchOff = 5;     // us, placed by hand
inline constexpr int kSwitchRating = 6;  // A, the switch's peak current; empty for none
}  // namespace arrangement_field
namespace projectile_field {
inline constexpr int kDiameter = 1;          // mm
inline constexpr int kLength = 2;            // mm
inline constexpr int kMass = 3;              // g
inline constexpr int kStartPosition = 4;     // mm
inline constexpr int kStartSpeed = 5;        // m/s
inline constexpr int kSatMagnetization = 6;  // T
inline constexpr int kInitialSusc = 7;
inline constexpr int kFziFactor = 8;
inline constexpr int kCrossPoint = 9;  // mm
inline constexpr int kForceMax = 10;   // N
inline constexpr int kForceMin = 11;   // N, minus the maximum
inline constexpr int kSpeedMax = 12;   // m/s
inline constexpr int kSpeedMin = 13;   // m/s, minus the maximum
inline constexpr int kFriction = 14;   // m/s^2
inline constexpr int kNormConstant = 15;
}  // namespace projectile_field

// The designer's show/hide pair, and the simulation window's damped/controlled pair: at most
// one of each pair is selected.
enum class GraphChoice { none, shown, hidden };
enum class CircuitChoice { none, damped, controlled };

// The coil designer: the coil and bank inputs, every result of the coil model and its notes.
struct CoilForm {
  static constexpr int kFields = 23;
  FieldTexts<kFields> texts;  // inputs 1 to 7, 14, 15, 23; the rest results
  // The units the calculation chooses (from the captions' table until it has run).
  std::string wire_length_unit;
  std::string resistance_unit;
  std::string inductance_unit;
  std::string copper_weight_unit;
  float layer_completion = 0;  // percent
  std::string notes;
  Colour notes_colour = colours::kWindowText;
  Colour inductance_colour = colours::kWindowText;  // the inductance and its unit
  bool measured_values = false;
  GraphChoice graph = GraphChoice::hidden;
  bool shown = false;

  CoilForm();
};

// The measured inductance (uH) and resistance (Ohm) of a wound coil.
struct ForcingForm {
  static constexpr int kFields = 2;
  FieldTexts<kFields> texts;
  bool shown = false;

  ForcingForm();
};

// The run settings of the simulation window.
struct SimulationForm {
  static constexpr int kFields = 2;
  FieldTexts<kFields> texts;  // time step, timescale (us)
  CircuitChoice circuit = CircuitChoice::damped;
  bool projectile = false;
  bool shown = false;

  SimulationForm();
};

// The switch arrangement: which of the five drives the coil, its loss values and the
// switch-off time placed by hand.
struct SwitchArrangementForm {
  static constexpr int kFields = 6;
  FieldTexts<kFields> texts;  // switch, diode, ESR, snubber, switch-off time, switch rating
  int selected = 1;           // 1 to 5; 0 when none is
  std::string switch_caption;
  std::string switch_unit;
  std::string multiplier;  // "2x" beside the switch and diode values of the half bridges
  bool snubber_enabled = false;
  bool shown = false;

  explicit SwitchArrangementForm(const std::optional<double>& placed_switch_off);
};

// The projectile, its material, its magnetization model and the projectile graph's ranges.
struct ProjectileForm {
  static constexpr int kFields = 15;
  FieldTexts<kFields> texts;
  MagnetizationModel selected = MagnetizationModel::polynomial;  // none when no button is
  // The analytic model last chosen: the field solver's material law, and what the graphs
  // show while its table is missing.
  MagnetizationModel analytic = MagnetizationModel::polynomial;
  bool auto_force = false;
  bool auto_speed = false;
  bool model_parameters_editable = true;  // the custom curve takes their place
  std::string field_table_state;          // "Table in use", "No table: analytic", ...
  bool shown = false;

  ProjectileForm();
};

// The curve editor's cells before anything is written into them.
inline constexpr const char* kEmptyCurveCell = "0.0000";
CurveTexts empty_curve_texts();

// The custom B-H curve's 39 points, as typed: H in A/m, B in T.
struct CurveForm {
  CurveTexts cells;
  bool shown = false;
};

// The texts of the switch arrangement that follow the choice of arrangement N (1 to 5).
struct SwitchChoiceTexts {
  const char* switch_caption;
  const char* switch_unit;
  const char* switch_default;
  const char* multiplier;
};
const SwitchChoiceTexts& switch_choice_texts(int arrangement);

// The switch value's caption before any arrangement was clicked.
inline constexpr const char* kInitialSwitchCaption = "Switch Voltage rop";

}  // namespace tarvik
