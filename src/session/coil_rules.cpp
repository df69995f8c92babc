// The coil designer and the forcing dialog of a session.
#include "session/coil_rules.h"

#include "core/bank_energy.h"
#include "core/coil_model.h"
#include "core/number_text.h"
#include "core/texts.h"
#include "core/unit_display.h"
#include "session/default_bh_curve.h"
#include "session/design_session.h"
#include "sim/summary.h"

namespace tarvik {
namespace {

// The replacements of the input rules.
constexpr const char* kLeastTurns = "1";
constexpr double kMostTurns = 5000;
constexpr const char* kMostTurnsText = "5000";
constexpr const char* kNonZeroText = "1";
constexpr const char* kPositiveText = "0.01";

// The store's start-up values; the axis values are placeholders until the projectile
// window first reads its fields.
constexpr double kStartPi = 3.14159265;
constexpr double kStartSpeedMin = 1;
constexpr double kStartSpeedMax = 2;
constexpr double kStartForceMax = 2;
constexpr double kStartForceMin = 1;
// Later than any default run of 5000 us, so that no switch-off happens.
constexpr double kStartTimeOff = 10000;

// The smallest measured value, in uH or Ohm, and the text that replaces anything below it.
constexpr double kLeastMeasured = 0.001;
constexpr const char* kLeastMeasuredText = "0.001";

}  // namespace

std::optional<CoilFieldRule> coil_field_rule(int number) {
  using namespace coil_field;
  switch (number) {
    case kTurns:
      return CoilFieldRule::turns;
    case kWireDiameter:
    case kWindingLength:
    case kCapacity:
      return CoilFieldRule::non_zero;
    case kConductivity:
      return CoilFieldRule::positive;
    case kEnamel:
    case kSupportDiameter:
    case kCopperDensity:
    case kVoltage:
    case kBankRating:
      return CoilFieldRule::none;
    default:
      return std::nullopt;
  }
}

// A replacement text is an edit of its own: its change runs the rule and a whole calculation
// nested, before this one goes on to calculate once more.
void DesignSession::coil_field_changed(int number) {
  // The bank's rating is no coil input: only the run's warnings read it.
  if (number == coil_field::kBankRating) {
    draw_graph();
    return;
  }
  const std::optional<CoilFieldRule> rule = coil_field_rule(number);
  if (!rule) return;
  const auto value = [this, number] { return leading_number(coil_window().texts(number)); };
  const auto replace = [this, number](const char* text) {
    edit(DesignWindow::designer, number, text);
  };
  switch (*rule) {
    case CoilFieldRule::turns:
      if (!(value() > 0)) replace(kLeastTurns);
      if (value() > kMostTurns) replace(kMostTurnsText);
      break;
    case CoilFieldRule::non_zero:
      if (value() == 0) replace(kNonZeroText);
      break;
    case CoilFieldRule::positive:
      if (!(value() > 0)) replace(kPositiveText);
      break;
    case CoilFieldRule::none:
      break;
  }
  Calculate();
}

void DesignSession::Calculate() {
  using namespace coil_field;
  ++calculations_;
  store_.Pi = kCalculationPi;
  CoilForm& form = coil_window();
  const auto number = [&form](int field) { return leading_number(form.texts(field)); };
  if (const auto energy = bank_energy_text(number(kVoltage), number(kCapacity)))
    form.texts(kBankEnergy) = *energy;
  const CoilResult result = compute_coil(
      {number(kTurns), number(kWireDiameter), number(kEnamel), number(kSupportDiameter),
       number(kWindingLength), number(kCopperDensity), number(kConductivity), number(kVoltage),
       number(kCapacity), form.measured_values, store_.ForcedInductance, store_.ForcedResistance});
  if (result.valid) {
    const CoilStoreValues& v = result.store;
    store_.Turns = v.Turns;
    store_.WindingLength = v.WindingLength;
    store_.CapVoltage = v.CapVoltage;
    store_.Capacity = v.Capacity;
    store_.TurnsPerLayer = v.TurnsPerLayer;
    store_.OuterRadius = v.OuterRadius;
    store_.InnerRadius = v.InnerRadius;
    store_.Resistance = v.Resistance;
    store_.Inductance = v.Inductance;
    store_.OpenCoilInductance = v.OpenCoilInductance;
    store_.PeakCurrent = v.PeakCurrent;
    store_.CopperWeight = v.CopperWeight;

    const CoilDisplay& shown = result.display;
    form.texts(kPeakCurrent) = shown.peak_current;
    form.texts(kPeakField) = shown.peak_field;
    form.texts(kFieldEnergy) = shown.field_energy;
    form.texts(kTurnsPerLayer) = shown.turns_per_layer;
    form.texts(kLayers) = shown.layers;
    form.texts(kExternalDiameter) = shown.external_diameter;
    form.texts(kWireLength) = shown.wire_length;
    form.wire_length_unit = shown.wire_length_unit;
    form.texts(kAverageRadius) = shown.average_radius;
    form.texts(kThickness) = shown.thickness;
    form.texts(kInductance) = shown.inductance;
    form.inductance_unit = shown.inductance_unit;
    form.texts(kResistance) = shown.resistance;
    form.resistance_unit = shown.resistance_unit;
    form.texts(kCopperWeight) = shown.copper_weight;
    form.copper_weight_unit = shown.copper_weight_unit;
    form.layer_completion = shown.layer_completion;
  }
  if (result.notes) {
    form.notes = result.notes->text;
    form.notes_colour = result.notes->colour;
    form.inductance_colour = result.notes->inductance_colour;
  }
  if (result.valid) {
    // The dialog's change rule runs nested on each real change and leaves the truncated
    // values in the store.
    edit(DesignWindow::forcing, forcing_field::kInductance,
         number_text(result.mirrored_inductance));
    edit(DesignWindow::forcing, forcing_field::kResistance,
         number_text(result.mirrored_resistance));
  }
  draw_graph();
  // An invalid coil and meaningless estimates keep their warning visible, forced values or not.
  if (result.valid && !result.meaningless && coil_window().measured_values) show_forced_notes();
  // The live calculation's run says when the time step cannot follow this circuit.
  if (const auto warning = run_accuracy_text(last_redraw_.summary.accuracy)) {
    coil_window().notes = *warning;
    coil_window().notes_colour = colours::kDarkRed;
  }
}

void DesignSession::restore_run_values(std::optional<double> resistance_ohm,
                                       std::optional<double> inductance_uh) {
  const auto restore = [](double& kept, std::optional<double> value) {
    if (!value || kept == *value) return false;
    kept = *value;
    return true;
  };
  const bool resistance = restore(store_.Resistance, resistance_ohm);
  if (restore(store_.OpenCoilInductance, inductance_uh) || resistance) draw_graph();
}

void DesignSession::show_forced_notes() {
  const CoilNotes notes = forced_values_notes();
  CoilForm& form = coil_window();
  form.notes = notes.text;
  form.notes_colour = notes.colour;
  form.inductance_colour = notes.inductance_colour;
}

// Only the Ok note names the field solver's inductance, so that every warning keeps its
// place; while the table gives the runs their inductance, the designer's own is not theirs.
void DesignSession::show_run_inductance_note(const RunSummary& summary) {
  if (!coil_) return;
  std::string& notes = coil_->notes;
  if (notes != texts::kNotesOk && !notes.starts_with(texts::kNotesFieldInductance)) return;
  if (!summary.field_inductance) {
    notes = texts::kNotesOk;
    return;
  }
  const UnitValue L = inductance_display(*summary.field_inductance);
  notes = texts::kNotesFieldInductance + number_item_or_na(L.value) + L.unit +
          texts::kNotesFieldInductanceEnd;
}

// Setting the box redraws nothing: the design is compared here.
void DesignSession::measured_values_clicked() {
  if (coil_window().measured_values) {
    show_forced_notes();
    show(DesignWindow::forcing);
  } else {
    hide(DesignWindow::forcing);
    Calculate();
  }
  design_edited();
}

// Hiding the graph redraws nothing: the design is compared here.
void DesignSession::select_graph(GraphChoice choice, bool by_user) {
  CoilForm& form = coil_window();
  if (!by_user && form.graph == choice) return;
  form.graph = choice;
  if (choice == GraphChoice::shown) {
    show(DesignWindow::simulation);
    store_.GraphClosed = false;
  } else {
    hide(DesignWindow::simulation);
    store_.GraphClosed = false;
    design_edited();
  }
}

void DesignSession::designer_load() {
  store_.NoProjectile = true;
  store_.Pi = kStartPi;
  store_.Mu0 = 4 * store_.Pi * 1e-7;
  store_.SpeedMin = kStartSpeedMin;
  store_.SpeedMax = kStartSpeedMax;
  store_.ForceMax = kStartForceMax;
  store_.ForceMin = kStartForceMin;
  // Each cell write is an edit in the editor, which converts its whole table every time.
  for (int i = 0; i < kCurvePoints; ++i) {
    edit_curve_cell(i, CurveColumn::h, number_text(kDefaultBhCurve[static_cast<std::size_t>(i)].h));
  }
  for (int i = 0; i < kCurvePoints; ++i) {
    edit_curve_cell(i, CurveColumn::b, number_text(kDefaultBhCurve[static_cast<std::size_t>(i)].b));
  }
  store_.TimeOff = kStartTimeOff;
  Calculate();
}

void DesignSession::designer_activate() {
  Calculate();
  if (store_.GraphClosed) {
    CoilForm& form = coil_window();
    if (form.graph == GraphChoice::shown) form.graph = GraphChoice::none;
    select_graph(GraphChoice::hidden, false);
  }
}

// Keeps the field at the lower limit; the replacement is an edit of its own and runs the
// whole rule nested, so both the nested and the outer run store the limited value.
void DesignSession::forcing_field_changed(int number) {
  if (leading_number(forcing_window().texts(number)) < kLeastMeasured) {
    edit(DesignWindow::forcing, number, kLeastMeasuredText);
  }
  const double value = leading_number(forcing_window().texts(number));
  if (number == forcing_field::kInductance) {
    store_.Inductance = value;
    store_.ForcedInductance = store_.Inductance;
  } else {
    store_.Resistance = value;
    store_.ForcedResistance = store_.Resistance;
  }
}

}  // namespace tarvik
