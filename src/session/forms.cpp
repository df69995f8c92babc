#include "session/forms.h"

#include "core/number_text.h"
#include "core/texts.h"
#include "session/coil_captions.h"

namespace tarvik {
namespace {

// The texts a window's fields show when it is created: the design table's defaults, and
// for the fields that are not design inputs, `others`.
template <int Count>
FieldTexts<Count> default_texts(DesignWindow window,
                                std::initializer_list<std::pair<int, const char*>> others = {}) {
  FieldTexts<Count> texts;
  for (const DesignField& row : design_fields()) {
    if (row.window == window && row.kind == DesignKind::text) {
      texts(row.number) = std::string(row.default_text);
    }
  }
  for (const auto& [number, text] : others) texts(number) = text;
  return texts;
}

// What choosing an arrangement shows of its switch value: an on-resistance for the MOSFET
// arrangements and a voltage drop for the others; where the current passes two switches,
// both drops count twice.
constexpr SwitchChoiceTexts kSwitchResistance{"Switch Resistance", "mOhm", "10", ""};
constexpr SwitchChoiceTexts kSwitchDrop{"Switch Voltage drop", "mV", "1400", ""};
constexpr SwitchChoiceTexts kTwoSwitchResistances{"Switch Resistance", "mOhm", "10", "2x"};
constexpr SwitchChoiceTexts kTwoSwitchDrops{"Switch Voltage drop", "mV", "1400", "2x"};

}  // namespace

const SwitchChoiceTexts& switch_choice_texts(int arrangement) {
  const TopologyRow& topology = topology_of(arrangement);
  if (topology.two_switches()) {
    return topology.switch_is_resistance() ? kTwoSwitchResistances : kTwoSwitchDrops;
  }
  return topology.switch_is_resistance() ? kSwitchResistance : kSwitchDrop;
}

CoilForm::CoilForm()
    : texts(default_texts<kFields>(DesignWindow::designer)),
      wire_length_unit(coil_caption(coil_field::kWireLength).unit),
      resistance_unit(coil_caption(coil_field::kResistance).unit),
      inductance_unit(coil_caption(coil_field::kInductance).unit),
      copper_weight_unit(coil_caption(coil_field::kCopperWeight).unit),
      notes(texts::kNotesOk) {}

ForcingForm::ForcingForm() : texts(default_texts<kFields>(DesignWindow::forcing)) {}

SimulationForm::SimulationForm() : texts(default_texts<kFields>(DesignWindow::simulation)) {}

SwitchArrangementForm::SwitchArrangementForm(const std::optional<double>& placed_switch_off)
    : texts(default_texts<kFields>(DesignWindow::topology)),
      switch_caption(kInitialSwitchCaption),
      switch_unit(switch_choice_texts(1).switch_unit),
      snubber_enabled(topology_of(1).snubber) {
  texts(arrangement_field::kSwitchOff) = placed_switch_off ? shortest_text(*placed_switch_off) : "";
}

CurveTexts empty_curve_texts() {
  CurveTexts cells;
  cells.fill({kEmptyCurveCell, kEmptyCurveCell});
  return cells;
}

ProjectileForm::ProjectileForm()
    : texts(default_texts<kFields>(
          DesignWindow::projectile,
          {{projectile_field::kForceMin, "-100"}, {projectile_field::kSpeedMin, "-30"}})) {}

}  // namespace tarvik
