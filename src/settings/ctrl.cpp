/*
 * Builds the dialog's four frames and their controls from fixed twips rectangles and ties them to
 * the design session. Clicks and edits go out through views_.act, which hands each handler a
 * session to change. Values come back through show_form, which fills the options, the fields and
 * the captions that vary from the session's form, so the dialog keeps no second copy of the
 * design. Options and fields are both addressed by numbers starting at 1.
 */
#include "settings/ctrl.h"

#include <array>
#include <memory>

#include "session/forms.h"
#include "settings/simulation_windows.h"
#include "sim/topology.h"

namespace tarvik {
namespace {

using toolkit::TwipsRect;

constexpr const char* kCaption = "Control Options";
// The frames leave a margin of 120 at the window's edges: the right one starts at 3120 and is 2415
// wide, and 3120 + 2415 + 120 = 5655. Downwards, 120 + 3390 + 120 = 3630.
constexpr double kClientWidth = 5655;
constexpr double kClientHeight = 3630;

// The options of topologies 1 to 5 in Frame1, their captions the topology table's.
constexpr std::array<double, ctrl::kTopologies> kOptionTops{300, 585, 870, 1155, 1440};
// Ties the option count to the topology table, which has one entry more. It does not guard
// kOptionTops: with fewer values than kTopologies the rest would be 0, placing an added option at
// the frame's top edge.
static_assert(ctrl::kTopologies + 1 == kTopologyTable.size());
constexpr double kOptionLeft = 120;

constexpr const char* kTopologyFrame = "Topology";
// The left column is as wide as the widest of its captions, the ESR frame's title.
constexpr TwipsRect kTopologyFrameRect{120, 120, 2880, 1800};
constexpr const char* kSemiconductorFrame = "Semiconductors";
constexpr TwipsRect kSemiconductorFrameRect{3120, 120, 2415, 3390};
constexpr const char* kEsrFrame = "External resistance (ESR,etc)";
constexpr TwipsRect kEsrFrameRect{120, 1980, 2880, 735};
constexpr const char* kSnubberFrame = "Snubber resistor";
constexpr TwipsRect kSnubberFrameRect{120, 2775, 2880, 735};

// From here on positions count from the corner of the control's frame, which lets the ESR and
// snubber frames share kResistanceFieldRect. A rectangle with only left and top leaves the control
// its natural size.
constexpr TwipsRect kSwitchLabelRect{240, 360};
constexpr std::array<TwipsRect, 2> kMultiplierRects{{{240, 840}, {240, 1680}}};
constexpr TwipsRect kSwitchFieldRect{480, 840, 1215, 285};
constexpr TwipsRect kSwitchUnitRect{1800, 840};
constexpr const char* kDiodeLabel = "Diode voltage drop";
constexpr TwipsRect kDiodeLabelRect{240, 1920};
constexpr TwipsRect kDiodeFieldRect{480, 2400, 1215, 285};
constexpr const char* kMillivolt = "mV";
constexpr TwipsRect kDiodeUnitRect{1800, 2400};
constexpr TwipsRect kResistanceFieldRect{120, 360, 1575, 285};
constexpr const char* kMilliohm = "mOhm";
constexpr TwipsRect kResistanceUnitRect{1800, 360};
constexpr const char* kSwitchOffLabel = "Switch-off at";
constexpr TwipsRect kSwitchOffLabelRect{240, 2790};
constexpr TwipsRect kSwitchOffFieldRect{1380, 2760, 600, 285};
constexpr const char* kMicroseconds = "us";
constexpr TwipsRect kSwitchOffUnitRect{2040, 2790};
// The switch's rating stands with the switch's own values, between them and the diode's.
constexpr const char* kRatingLabel = "Peak current rating";
constexpr TwipsRect kRatingLabelRect{240, 1200};
constexpr TwipsRect kRatingFieldRect{480, 1440, 1215, 285};
constexpr const char* kAmperes = "A";
constexpr TwipsRect kRatingUnitRect{1800, 1440};

// Topology n goes to slot n - 1, so topology 3 is options[2], at top 870.
ControlArray<toolkit::OptionButton> make_options(QWidget* frame, toolkit::OptionGroup& group) {
  ControlArray<toolkit::OptionButton> options;
  for (int number = 1; number <= ctrl::kTopologies; ++number) {
    options.add(std::make_unique<toolkit::OptionButton>(
        frame, group, topology_of(number).caption,
        TwipsRect{kOptionLeft, kOptionTops[static_cast<std::size_t>(number - 1)]}));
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

// Members are built in the order the class declares them, whatever the order here. Frame1 and
// group_ must precede options_, which is made from them, and options_ must precede Option1 to
// Option5, which are references into it.
ctrl::ctrl(SimulationWindows& windows)
    : SessionWindow(windows, DesignWindow::topology, kCaption, kClientWidth, kClientHeight),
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
      Label1(Frame2, "", kSwitchLabelRect),
      Label7(make_multipliers(Frame2)),
      Text1(Frame2, kSwitchFieldRect),
      Label2(Frame2, "", kSwitchUnitRect),
      Label5(Frame2, kDiodeLabel, kDiodeLabelRect),
      Text2(Frame2, kDiodeFieldRect),
      Label6(Frame2, kMillivolt, kDiodeUnitRect),
      Text3(Frame3, kResistanceFieldRect),
      Label8(Frame3, kMilliohm, kResistanceUnitRect),
      Text4(Frame4, kResistanceFieldRect),
      Label9(Frame4, kMilliohm, kResistanceUnitRect),
      Label10(Frame2, kSwitchOffLabel, kSwitchOffLabelRect),
      Text5(Frame2, kSwitchOffFieldRect),
      Label11(Frame2, kMicroseconds, kSwitchOffUnitRect),
      Label12(Frame2, kRatingLabel, kRatingLabelRect),
      Text6(Frame2, kRatingFieldRect),
      Label13(Frame2, kAmperes, kRatingUnitRect) {
  setFixedSize(size());
  // CustomizeWindowHint turns off the default title bar buttons, so the title and the close box
  // have to be asked for by name.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  for (int number = 1; number <= kTopologies; ++number) {
    option(number).on_click([this, number] {
      views_.act([number](DesignSession& session) { session.click_arrangement(number); });
    });
  }
  for (int number = 1; number <= SwitchArrangementForm::kFields; ++number) {
    field(number).on_edit([this, number](const std::string& text) {
      views_.act(
          [&](DesignSession& session) { session.edit(DesignWindow::topology, number, text); });
    });
  }
  // Text5 alone also reports a finished entry, which goes to type_switch_off instead of edit.
  Text5.on_finish([this] {
    views_.act([text = Text5.text()](DesignSession& session) { session.type_switch_off(text); });
  });
}

// The number is not checked: it must lie in 1 to 6, and SwitchArrangementForm::kFields must not
// exceed this list, as the loops run up to it.
toolkit::TextField& ctrl::field(int number) {
  toolkit::TextField* fields[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
  return *fields[number - 1];
}

// The session must have a switch arrangement form, since the pointer is dereferenced untested.
void ctrl::show_form(const DesignSession& session) {
  const SwitchArrangementForm& form = *session.switch_arrangement();
  for (int number = 1; number <= kTopologies; ++number) {
    option(number).show_value(form.selected == number);
  }
  for (int number = 1; number <= SwitchArrangementForm::kFields; ++number) {
    field(number).show_text(form.texts(number));
  }
  Label1.set_caption(form.switch_caption);
  Label2.set_caption(form.switch_unit);
  for (int i = 0; i < Label7.size(); ++i) Label7[i].set_caption(form.multiplier);
  Text4.set_enabled(form.snubber_enabled);
}

}  // namespace tarvik
