// The switch arrangement of a session: which of five arrangements drives the coil, and the
// loss values of the switched circuit; the engine gives them their meaning.
#include "core/number_text.h"
#include "session/design_session.h"
#include "sim/topology.h"

namespace tarvik {

// Writing the switch value is a change of its own, so a new default runs GetParameters,
// nested, before this click's own call.
void DesignSession::arrangement_clicked(int number) {
  forget_switch_off_placed();
  const SwitchChoiceTexts& choice = switch_choice_texts(number);
  SwitchArrangementForm& form = arrangement_window();
  form.switch_caption = choice.switch_caption;
  form.switch_unit = choice.switch_unit;
  edit(DesignWindow::topology, arrangement_field::kSwitch, choice.switch_default);
  form.multiplier = choice.multiplier;
  form.snubber_enabled = topology_of(number).snubber;
  GetParameters();
}

void DesignSession::click_arrangement(int number) {
  arrangement_window().selected = number;
  arrangement_clicked(number);
}

void DesignSession::GetParameters() {
  const SwitchArrangementForm& form = arrangement_window();
  store_.Topology = form.selected;
  store_.SwitchDrop = leading_number(form.texts(arrangement_field::kSwitch)) / 1000;
  store_.DiodeDrop = leading_number(form.texts(arrangement_field::kDiode)) / 1000;
  store_.Esr = leading_number(form.texts(arrangement_field::kEsr)) / 1000;
  store_.SnubberResistance = leading_number(form.texts(arrangement_field::kSnubber)) / 1000;
  // The half bridges send the current back past no snubber; no selection means no switch.
  const TopologyRow& topology = topology_of(store_.Topology);
  if (topology.half_bridge() || !topology.has_switch()) store_.SnubberResistance = 0;
  draw_graph();
}

// A time typed is what a right click at that time does, in the arrangements where a click
// places one; an emptied field takes the placed switch-off away.
void DesignSession::type_switch_off(std::string_view text) {
  arrangement_window().texts(arrangement_field::kSwitchOff) = text;
  if (text.empty()) {
    if (!placed_switch_off_) return;
    forget_switch_off_placed();
    draw_graph();
    return;
  }
  if (const std::optional<double> time_us = exact_number(text)) place_switch_off_at(*time_us);
}

// The arrangement's field shows the time placed, or nothing.
void DesignSession::note_switch_off_placed(double time_us) {
  placed_switch_off_ = time_us;
  design_edited();
  if (arrangement_) arrangement_->texts(arrangement_field::kSwitchOff) = shortest_text(time_us);
}

void DesignSession::forget_switch_off_placed() {
  placed_switch_off_.reset();
  if (arrangement_) arrangement_->texts(arrangement_field::kSwitchOff).clear();
}

}  // namespace tarvik
