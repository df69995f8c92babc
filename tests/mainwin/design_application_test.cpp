// A design applied through the design table and read back from the windows.

#include "session/design_application.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "program.h"
#include "session/default_bh_curve.h"
#include "settings/bh.h"
#include "settings/ctrl.h"
#include "settings/dina.h"
#include "settings/grafici.h"

namespace tarvik::testing {
namespace {

// A value of `row` no fresh program shows, and what else the design needs for a user to
// reach the control.
Design non_default_design(const DesignField& row) {
  // One value for each kind of field. The curve's is empty because a curve travels in bh_curve,
  // not in values, and the test handles it apart. A new kind needs an entry here, or its fields
  // get no value and their round trip compares nothing.
  static const std::pair<DesignKind, const char*> kValues[] = {
      {DesignKind::text, "2.5"},   {DesignKind::on_off, "on"},    {DesignKind::graph, "shown"},
      {DesignKind::topology, "3"}, {DesignKind::model, "custom"}, {DesignKind::time, "1234.5"},
      {DesignKind::curve, ""},
  };
  Design design;
  for (const auto& [kind, value] : kValues) {
    if (kind == row.kind) design.values[std::string(row.key)] = value;
  }
  // The topology dialog's fields and the switch-off time are only kept with a controlled circuit,
  // so one is chosen along with them. This comes after the loop and would replace a topology set
  // there.
  if (row.window == DesignWindow::topology || row.kind == DesignKind::time) {
    design.values["topology"] = "2";
  }
  return design;
}

// GoogleTest allows only letters, digits and underscores in the names of parameterised tests, so
// "time-off-us" becomes time_off_us.
std::string test_name(const ::testing::TestParamInfo<DesignField>& row) {
  std::string name(row.param.key);
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

class DesignKey : public ::testing::TestWithParam<DesignField> {};

TEST_P(DesignKey, RoundTripsThroughItsControl) {
  const DesignField& row = GetParam();
  Program p;
  p.start();
  // The curve is compared as a whole through bh_curve. Each point gets its own texts, point 12
  // being "84" and "0.12", so swapped or shifted points would show.
  if (row.kind == DesignKind::curve) {
    Design design;
    CurveTexts curve;
    for (int i = 0; i < kCurvePoints; ++i) {
      curve[static_cast<std::size_t>(i)] = {std::to_string(i * 7), "0." + std::to_string(i)};
    }
    design.bh_curve = curve;
    p.app.apply(design);
    EXPECT_EQ(p.app.design().bh_curve, curve);
    return;
  }
  const Design design = non_default_design(row);
  p.app.apply(design);
  const Design back = p.app.design();
  // Goes over everything that was applied, so the topology added for the field's sake must read
  // back too.
  for (const auto& [key, value] : design.values) {
    ASSERT_NE(back.value(key), nullptr) << key;
    EXPECT_EQ(*back.value(key), value) << key;
  }
}

// The parameters come from the design table itself, so a field added there is tested without a
// change here.
INSTANTIATE_TEST_SUITE_P(EveryKey, DesignKey,
                         ::testing::ValuesIn(design_fields().begin(), design_fields().end()),
                         test_name);

TEST(Design, AFreshProgramReadsBackTheTableDefaults) {
  Program p;
  p.start();
  const Design back = p.app.design();
  Design expected = default_design();
  // The calculation mirrors the computed coil into the forcing dialog at start.
  expected.values["measured-inductance-uh"] = " 424.824";
  expected.values["measured-resistance-ohm"] = " .657";
  CurveTexts curve;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    // The editor shows its default curve in the program's number form, so the expected texts are
    // made with the same function instead of being written out.
    curve[i] = {number_text(kDefaultBhCurve[i].h), number_text(kDefaultBhCurve[i].b)};
  }
  expected.bh_curve = curve;
  EXPECT_EQ(back, expected);
}

// The second design names only the turns. Voltage and topology must survive it, which shows that
// applying a design doesn't first reset the windows to their defaults.
TEST(Design, KeysItDoesNotHoldAreLeftAsTheyAre) {
  Program p;
  p.start();
  p.app.apply({.values = {{"voltage", "350"}, {"topology", "4"}}, .bh_curve = {}});
  p.app.apply({.values = {{"turns", "400"}}, .bh_curve = {}});
  const Design back = p.app.design();
  EXPECT_EQ(*back.value("voltage"), "350");
  EXPECT_EQ(*back.value("topology"), "4");
  EXPECT_EQ(*back.value("turns"), "400");
}

TEST(Design, AnEmptyDesignChangesNothing) {
  Program p;
  p.start();
  // Counting redraws catches an apply that leaves the texts alone but still recalculates and
  // draws.
  const long redraws = p.app.simulation().redraws();
  const Design before = p.app.design();
  p.app.apply(Design{});
  EXPECT_EQ(p.app.simulation().redraws(), redraws);
  EXPECT_EQ(p.app.design(), before);
}

// The edits of a case go to the same program in order, so a later one meets the state the earlier
// ones left. Only the keys listed in shown are compared.
struct EditCase {
  const char* name;
  std::vector<Design> edits;  // applied one after the other
  std::vector<std::pair<const char*, const char*>> shown;
};

Design values(std::initializer_list<std::pair<const std::string, std::string>> v) {
  return {.values = v, .bh_curve = {}};
}

class DesignEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(DesignEdits, ReadBackAsTheWindowsShow) {
  const EditCase& c = GetParam();
  Program p;
  p.start();
  for (const Design& edit : c.edits) p.app.apply(edit);
  const Design back = p.app.design();
  for (const auto& [key, text] : c.shown) {
    ASSERT_NE(back.value(key), nullptr) << key;
    EXPECT_EQ(*back.value(key), text) << key;
  }
}

// The expected texts are what the controls settle on, which can differ from what was applied.
// Turns are held to 1 to 5000, so 0 reads back as 1 and 9000 as 5000, while voltage and capacity
// stay as typed. Choosing a topology sets the switch's value: 10 for topology 2, and 1400 for
// topology 3 even after 30 was typed. Topology 0 doesn't take a new ESR but keeps a diode value
// typed under topology 1. A switch-off time is rewritten in its shortest form, "1.50e3" as "1500",
// and is dropped when the topology changes.
INSTANTIATE_TEST_SUITE_P(
    Rules, DesignEdits,
    ::testing::Values(
        EditCase{"NoTurns", {values({{"turns", "0"}})}, {{"turns", "1"}}},
        EditCase{"TooManyTurns", {values({{"turns", "9000"}})}, {{"turns", "5000"}}},
        EditCase{"ZeroWire",
                 {values({{"wire-diameter-mm", "0"}, {"conductivity", "-2"}})},
                 {{"wire-diameter-mm", "1"}, {"conductivity", "0.01"}}},
        EditCase{"TextsStayAsTyped",
                 {values({{"voltage", "0,7"}, {"capacity-uf", " 220 uF"}, {"enamel-um", ""}})},
                 {{"voltage", "0,7"}, {"capacity-uf", " 220 uF"}, {"enamel-um", ""}}},
        EditCase{"ZeroTimestep", {values({{"timestep-us", "0"}})}, {{"timestep-us", "0.1"}}},
        EditCase{"ForcingLimit",
                 {values({{"measured-values", "on"},
                          {"measured-inductance-uh", "-3"},
                          {"measured-resistance-ohm", "abc"}})},
                 // The limit writes "0.001"; the return to the designer recalculates and
                 // mirrors the forced values back in the program's number form.
                 {{"measured-values", "on"},
                  {"measured-inductance-uh", " .001"},
                  {"measured-resistance-ohm", " .001"}}},
        EditCase{"MeasuredValuesOff",
                 {values({{"measured-values", "on"}}), values({{"measured-values", "off"}})},
                 {{"measured-values", "off"}, {"measured-inductance-uh", " 424.824"}}},
        EditCase{"ProjectileMinimumFields",
                 {values({{"max-force", "-7"}, {"max-speed", "12"}})},
                 {{"max-force", "-7"}, {"max-speed", "12"}}},
        EditCase{"MosfetSwitchDefault",
                 {values({{"topology", "2"}})},
                 {{"topology", "2"}, {"switch", "10"}}},
        EditCase{"IgbtAfterMosfet",
                 {values({{"topology", "2"}, {"switch", "30"}}), values({{"topology", "3"}})},
                 {{"topology", "3"}, {"switch", "1400"}}},
        EditCase{"DampedKeepsTheDialogTexts",
                 {values({{"topology", "1"}, {"diode-mv", "650"}}), values({{"topology", "0"}})},
                 {{"topology", "0"}, {"diode-mv", "650"}}},
        EditCase{"DialogTextsNeedTheControlledCircuit",
                 {values({{"topology", "0"}, {"esr-mohm", "40"}})},
                 {{"topology", "0"}, {"esr-mohm", "10"}}},
        EditCase{"DisabledSnubber",
                 {values({{"topology", "1"}, {"snubber-mohm", "33"}})},
                 {{"topology", "1"}, {"snubber-mohm", "33"}}},
        EditCase{"SwitchOffShortestText",
                 {values({{"topology", "2"}, {"time-off-us", "1.50e3"}})},
                 {{"time-off-us", "1500"}}},
        EditCase{"SwitchOffForgottenWithTheTopology",
                 {values({{"topology", "2"}, {"time-off-us", "700"}}), values({{"topology", "5"}})},
                 {{"time-off-us", ""}}},
        EditCase{"GraphShownThenHidden",
                 {values({{"graph", "shown"}}), values({{"graph", "hidden"}})},
                 {{"graph", "hidden"}}},
        EditCase{
            "ProjectileOnThenOff",
            {values({{"projectile", "on"}, {"model", "tanh"}}), values({{"projectile", "off"}})},
            {{"projectile", "off"}, {"model", "tanh"}}}),
    [](const ::testing::TestParamInfo<EditCase>& edit) { return std::string(edit.param.name); });

// The other direction: the controls are worked as a user would, with no design applied, and the
// design must pick up the result.
TEST(Design, EditsInTheWindowsReadBackAsShown) {
  Program p;
  frmMain& main = p.start();
  SimulationWindows& windows = p.app.simulation();
  main.Text15.set_text("470");
  main.Option1.click();
  windows.grafici().Option2.click();
  // The topology is chosen before the dialog's text is typed, as the dialog's values count only
  // with a controlled circuit. The switch value of 10 expected below was typed by nobody; it comes
  // with the topology.
  windows.topology_dialog().option(4).click();
  windows.topology_dialog().Text3.set_text("12");
  windows.grafici().Check1.click();
  windows.projectile_window().Text15.set_text("2");
  windows.projectile_window().Option2.click();
  const Design back = p.app.design();
  const std::pair<const char*, const char*> shown[] = {
      {"capacity-uf", "470"}, {"graph", "shown"},   {"topology", "4"},      {"switch", "10"},
      {"esr-mohm", "12"},     {"projectile", "on"}, {"norm-constant", "2"}, {"model", "tanh"},
  };
  // Both windows have a Text15: the main window's is the capacity and the projectile window's the
  // normalisation constant, so the two values also show that they aren't mixed up.
  for (const auto& [key, text] : shown) EXPECT_EQ(*back.value(key), text) << key;
}

TEST(Design, AClosedCurveEditorReadsBackWhatItKept) {
  Program p;
  p.start();
  bh& editor = p.app.simulation().curve_editor();
  editor.Hfield[3].set_text("77");
  editor.Bfield[38].set_text("2.5");
  editor.close_window();
  // Makes sure the editor is really gone, so that the texts read back below come from what was
  // kept at closing and not from a window still open.
  ASSERT_EQ(p.app.simulation().existing_curve_editor(), nullptr);
  const Design back = p.app.design();
  ASSERT_TRUE(back.bh_curve);
  EXPECT_EQ((*back.bh_curve)[3].h, "77");
  EXPECT_EQ((*back.bh_curve)[38].b, "2.5");
}

TEST(Design, ThePlacedSwitchOffOfAGraphClickReadsBack) {
  Program p;
  p.start();
  p.app.apply(values({{"topology", "4"}}));
  // In doubles 0.1 + 0.2 isn't 0.3, and its shortest text that reads back to the same value has 17
  // digits. A text rounded to fewer digits would move the switch-off when the design is applied
  // again.
  p.app.simulation().grafici().place_switch_off_at(0.1 + 0.2);
  EXPECT_EQ(*p.app.design().value("time-off-us"), "0.30000000000000004");
  // Picking another topology in the dialog clears the placed time, just as applying a design with
  // a new topology does.
  p.app.simulation().topology_dialog().option(2).click();
  EXPECT_EQ(*p.app.design().value("time-off-us"), "");
}

}  // namespace
}  // namespace tarvik::testing
