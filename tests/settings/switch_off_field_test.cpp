/*
 * Checks the switch-off time, which can be typed into the topology dialog or placed on the graph,
 * and the hint that invites the user to place one. The helpers choose a topology by clicking its
 * options, look for the hint among the circuit texts of the last redraw, and type with real key
 * events. The main test drives two sets of windows side by side, one by typing and one by placing,
 * and expects equal stores and texts.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "core/store_fields.h"
#include "settings_fixture.h"

namespace tarvik::testing {
namespace {

using SwitchOffFieldTest = ShownWindowsTest;

// Code 0 is chosen in the simulation window itself; the others need Option2 there first and then
// their option in the dialog.
void choose_topology(SimulationWindows& windows, int code) {
  if (code == 0) {
    windows.grafici().Option1.click();
    return;
  }
  windows.grafici().Option2.click();
  windows.topology_dialog().option(code).click();
}

// Both the kind and the wording must match, so a line of the right kind with another text does not
// count.
bool shows_hint(const SimulationWindows& windows) {
  const std::vector<SummaryLine>& lines = windows.last_redraw().texts.circuit;
  return std::any_of(lines.begin(), lines.end(), [](const SummaryLine& line) {
    return line.kind == SummaryLineKind::switch_off_hint && line.text == kSwitchOffHint;
  });
}

// Replaces the whole text as a user would: select all, delete, type, then Return. Focus comes
// first because the field is to receive the keys.
void type_into(toolkit::TextField& field, const char* keys) {
  field.widget()->setFocus();
  QTest::keyClick(field.widget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field.widget(), Qt::Key_Backspace);
  QTest::keyClicks(field.widget(), keys);
  QTest::keyClick(field.widget(), Qt::Key_Return);
}

struct HintCase {
  int code;
  bool hint;
};

class SwitchOffHint : public SwitchOffFieldTest, public ::testing::WithParamInterface<HintCase> {};

// The hint is expected for codes 2 to 5 and must go once a switch-off is placed.
TEST_P(SwitchOffHint, ShowsWhereASwitchOffCanBePlacedUntilOneIs) {
  started();
  choose_topology(*windows_, GetParam().code);
  grafici().draw_graph();
  EXPECT_EQ(shows_hint(*windows_), GetParam().hint);
  if (GetParam().hint) {
    grafici().place_switch_off_at(1000);
    EXPECT_FALSE(shows_hint(*windows_));
  }
}

INSTANTIATE_TEST_SUITE_P(Topologies, SwitchOffHint,
                         ::testing::Values(HintCase{0, false}, HintCase{1, false},
                                           HintCase{2, true}, HintCase{3, true}, HintCase{4, true},
                                           HintCase{5, true}));

// A window system that puts nothing on screen (the command line's) draws no hint.
TEST(SwitchOffHintHidden, IsLeftOutWhereNobodySeesTheGraph) {
  // Uses its own headless window system, as the fixture's is not headless. Code 2 is chosen
  // because it does show the hint on screen.
  DesignSession session;
  session.store() = default_store();
  toolkit::WindowSystem system(true);
  SimulationWindows windows(session, system, nullptr);
  windows.grafici().draw_graph();
  choose_topology(windows, 2);
  windows.grafici().draw_graph();
  EXPECT_FALSE(shows_hint(windows));
}

class TypedSwitchOff : public SwitchOffFieldTest, public ::testing::WithParamInterface<int> {};

TEST_P(TypedSwitchOff, PlacesItAsARightClickAtThatTime) {
  DesignSession clicked_session;
  Store& clicked_store = clicked_session.store();
  clicked_store = default_store();
  SimulationWindows clicked(clicked_session, system_, &printing_);
  // Both sets go through the same steps up to here, so any later difference comes from typing
  // instead of placing.
  for (SimulationWindows* windows : {windows_.get(), &clicked}) {
    windows->grafici().draw_graph();
    choose_topology(*windows, GetParam());
  }
  windows_->topology_dialog().show_window();
  type_into(dialog().Text5, "1000");
  clicked.grafici().place_switch_off_at(1000);
  EXPECT_EQ(windows_->session().placed_switch_off(), clicked.session().placed_switch_off());
  // Going through the table of fields compares the stores member by member, whatever each member's
  // type, and names the field that differs.
  for (const StoreField& field : store_fields()) {
    std::visit([&](auto member) { EXPECT_EQ(store_.*member, clicked_store.*member) << field.name; },
               field.member);
  }
  const auto texts = [](const SimulationWindows& windows) {
    std::vector<std::string> lines;
    for (const SummaryLine& line : windows.last_redraw().texts.circuit) lines.push_back(line.text);
    for (const SummaryLine& line : windows.last_redraw().texts.projectile) {
      lines.push_back(line.text);
    }
    return lines;
  };
  EXPECT_EQ(texts(*windows_), texts(clicked));
  EXPECT_DOUBLE_EQ(store_.TimeOff, 1000);
  // A click places it in the field too; emptying the field takes it away.
  clicked.grafici().place_switch_off_at(1500);
  EXPECT_EQ(clicked.topology_dialog().Text5.text(), "1500");
  type_into(dialog().Text5, "");
  EXPECT_EQ(windows_->session().placed_switch_off(), std::nullopt);
  EXPECT_TRUE(shows_hint(*windows_));
}

INSTANTIATE_TEST_SUITE_P(Topologies, TypedSwitchOff, ::testing::Values(2, 3, 4, 5));

}  // namespace
}  // namespace tarvik::testing
