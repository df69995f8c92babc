#include "settings/ctrl.h"

#include <array>
#include <memory>

#include "core/number_text.h"
#include "settings/grafici.h"
#include "settings/simulation_windows.h"

namespace tarvik {
namespace {

using toolkit::TwipsRect;

constexpr const char* kCaption = "Control Options";
constexpr double kClientWidth = 5655;
constexpr double kClientHeight = 3630;

constexpr const char* kMillivolt = "mV";
constexpr const char* kMilliohm = "mOhm";

// What choosing a topology shows of its switch value, by the topology table's row: an
// on-resistance for the MOSFET arrangements and a voltage drop for the others; where the
// current passes two switches, both drops count twice.
struct SwitchValueTexts {
  const char* label;
  const char* unit;
  const char* default_text;
};
constexpr SwitchValueTexts kSwitchResistance{"Switch Resistance", kMilliohm, "10"};
constexpr SwitchValueTexts kSwitchDrop{"Switch Voltage drop", kMillivolt, "1400"};

const SwitchValueTexts& switch_value_texts(const TopologyRow& topology) {
  return topology.switch_is_resistance() ? kSwitchResistance : kSwitchDrop;
}
const char* multiplier_text(const TopologyRow& topology) {
  return topology.two_switches() ? "2x" : "";
}

// The options one below the other in Frame1, topology 1 at the top.
constexpr double kOptionLeft = 120;
constexpr double kFirstOptionTop = 300;
constexpr double kOptionPitch = 285;
double option_top(int number) {
  return kFirstOptionTop + kOptionPitch * (number - 1);
}

constexpr const char* kTopologyFrame = "Topology";
// The left column is as wide as the widest of its captions, the ESR frame's title.
constexpr TwipsRect kTopologyFrameRect{120, 120, 2880, 1800};
constexpr const char* kSemiconductorFrame = "Semiconductors";
constexpr TwipsRect kSemiconductorFrameRect{3120, 120, 2415, 3390};
constexpr const char* kEsrFrame = "External resistance (ESR,etc)";
constexpr TwipsRect kEsrFrameRect{120, 1980, 2880, 735};
constexpr const char* kSnubberFrame = "Snubber resistor";
constexpr TwipsRect kSnubberFrameRect{120, 2775, 2880, 735};

// The switch value's name as the dialog first shows it, before any option click.
constexpr const char* kInitialSwitchLabel = "Switch Voltage rop";
constexpr TwipsRect kSwitchLabelRect{240, 360};
constexpr std::array<TwipsRect, 2> kMultiplierRects{{{240, 840}, {240, 1680}}};
constexpr TwipsRect kSwitchFieldRect{480, 840, 1215, 285};
constexpr TwipsRect kSwitchUnitRect{1800, 840};
constexpr const char* kDiodeLabel = "Diode voltage drop";
constexpr TwipsRect kDiodeLabelRect{240, 1920};
constexpr const char* kDiodeDefault = "800";
constexpr TwipsRect kDiodeFieldRect{480, 2400, 1215, 285};
constexpr TwipsRect kDiodeUnitRect{1800, 2400};
constexpr const char* kResistanceDefault = "10";
constexpr TwipsRect kResistanceFieldRect{120, 360, 1575, 285};
constexpr TwipsRect kResistanceUnitRect{1800, 360};
constexpr const char* kSwitchOffLabel = "Switch-off at";
constexpr TwipsRect kSwitchOffLabelRect{240, 2790};
constexpr TwipsRect kSwitchOffFieldRect{1380, 2760, 600, 285};
constexpr const char* kMicroseconds = "us";
constexpr TwipsRect kSwitchOffUnitRect{2040, 2790};

ControlArray<toolkit::OptionButton> make_options(QWidget* frame, toolkit::OptionGroup& group) {
  ControlArray<toolkit::OptionButton> options;
  for (int number = 1; number <= ctrl::kTopologies; ++number) {
    options.add(std::make_unique<toolkit::OptionButton>(
        frame, group, topology_of(number).caption, TwipsRect{kOptionLeft, option_top(number)}));
  }
  return options;
}

ControlArray<toolkit::Label> make_multipliers(QWidget* frame) {
  ControlArray<toolkit::Label> labels;
  for (const TwipsRect& rect : kMultiplierRects) {
    labels.add(std::make_unique<toolkit::Label>(frame, "", rect));
  }
  return labels;
}

}  // namespace

ctrl::ctrl(SimulationWindows& windows)
    : Window(windows.system(), kCaption, kClientWidth, kClientHeight),
      windows_(windows),
      Frame1(toolkit::make_frame(client(), kTopologyFrame, kTopologyFrameRect)),
      Frame2(toolkit::make_frame(client(), kSemiconductorFrame, kSemiconductorFrameRect)),
      Frame3(toolkit::make_frame(client(), kEsrFrame, kEsrFrameRect)),
      Frame4(toolkit::make_frame(client(), kSnubberFrame, kSnubberFrameRect)),
      options_(make_options(Frame1, group_)),
      Option1(options_[0]),
      Option2(options_[1]),
      Option3(options_[2]),
      Option4(options_[3]),
      Option5(options_[4]),
      Label1(Frame2, kInitialSwitchLabel, kSwitchLabelRect),
      Label7(make_multipliers(Frame2)),
      Text1(Frame2, switch_value_texts(topology_of(1)).default_text, kSwitchFieldRect),
      Label2(Frame2, switch_value_texts(topology_of(1)).unit, kSwitchUnitRect),
      Label5(Frame2, kDiodeLabel, kDiodeLabelRect),
      Text2(Frame2, kDiodeDefault, kDiodeFieldRect),
      Label6(Frame2, kMillivolt, kDiodeUnitRect),
      Text3(Frame3, kResistanceDefault, kResistanceFieldRect),
      Label8(Frame3, kMilliohm, kResistanceUnitRect),
      Text4(Frame4, kResistanceDefault, kResistanceFieldRect),
      Label9(Frame4, kMilliohm, kResistanceUnitRect),
      Label10(Frame2, kSwitchOffLabel, kSwitchOffLabelRect),
      Text5(Frame2, "", kSwitchOffFieldRect),
      Label11(Frame2, kMicroseconds, kSwitchOffUnitRect) {
  setFixedSize(size());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  Option1.set_value(true);  // before the handlers: the design state raises no click
  Text4.set_enabled(topology_of(1).snubber);
  for (int number = 1; number <= kTopologies; ++number) {
    option(number).on_click([this, number] { option_clicked(number); });
  }
  for (toolkit::TextField* field : {&Text1, &Text2, &Text3, &Text4}) {
    field->on_change([this] { GetParameters(); });
  }
  show_switch_off(windows_.placed_switch_off());
  Text5.on_finish([this] { switch_off_typed(); });
}

void ctrl::show_switch_off(std::optional<double> time_us) {
  Text5.set_text(time_us ? shortest_text(*time_us) : "");
}

// A time typed is what a right click at that time does, in the topologies where a click
// places one; an emptied field takes the placed switch-off away.
void ctrl::switch_off_typed() {
  const std::string& text = Text5.text();
  if (text.empty()) {
    if (!windows_.placed_switch_off()) return;
    windows_.forget_switch_off_placed();
    windows_.grafici().draw_graph();
    return;
  }
  if (const std::optional<double> time_us = exact_number(text)) {
    windows_.grafici().place_switch_off_at(*time_us);
  }
}

void ctrl::on_activate() {
  GetParameters();
}

// Writing Text1 is a change of its own, so a new default runs GetParameters, nested, before
// this click's own call.
void ctrl::option_clicked(int number) {
  windows_.forget_switch_off_placed();
  const TopologyRow& topology = topology_of(number);
  const SwitchValueTexts& texts = switch_value_texts(topology);
  Label1.set_caption(texts.label);
  Label2.set_caption(texts.unit);
  Text1.set_text(texts.default_text);
  for (int i = 0; i < Label7.size(); ++i) Label7[i].set_caption(multiplier_text(topology));
  Text4.set_enabled(topology.snubber);
  GetParameters();
}

void ctrl::GetParameters() {
  Store& store = windows_.store();
  store.Topology = 0;
  for (int number = 1; number <= kTopologies; ++number) {
    if (option(number).value()) store.Topology = number;
  }
  store.SwitchDrop = leading_number(Text1.text()) / 1000;
  store.DiodeDrop = leading_number(Text2.text()) / 1000;
  store.Esr = leading_number(Text3.text()) / 1000;
  store.SnubberResistance = leading_number(Text4.text()) / 1000;
  // The half bridges send the current back past no snubber; no selection means no switch.
  const TopologyRow& topology = topology_of(store.Topology);
  if (topology.half_bridge() || !topology.has_switch()) store.SnubberResistance = 0;
  windows_.grafici().draw_graph();
}

}  // namespace tarvik
