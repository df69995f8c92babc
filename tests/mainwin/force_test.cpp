/*
 * Drives the dialog that holds the forced inductance and resistance. A text set in Text1 or Text2
 * first passes a lower limit that may replace it, and the resulting number then lands in two store
 * values, for Text1 Inductance and ForcedInductance. The tests run on a started Program, except
 * the last one, which puts the dialog on a session of its own. A change made here reaches the main
 * window's results at a later calculation, not at once.
 */
#include "mainwin/force.h"

#include <gtest/gtest.h>

#include "program.h"

namespace tarvik::testing {
namespace {

struct LimitCase {
  const char* typed;
  const char* shown;
  double stored;
};

class ForcingLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ForcingLimit, KeepsBothValuesAtOneThousandthOrAbove) {
  const LimitCase& c = GetParam();
  Program p;
  p.start();
  Force& force = p.force();
  force.Text1.set_text(c.typed);
  EXPECT_EQ(force.Text1.text(), c.shown);
  EXPECT_DOUBLE_EQ(p.store().Inductance, c.stored);
  EXPECT_DOUBLE_EQ(p.store().ForcedInductance, c.stored);
  force.Text2.set_text(c.typed);
  EXPECT_EQ(force.Text2.text(), c.shown);
  EXPECT_DOUBLE_EQ(p.store().Resistance, c.stored);
  EXPECT_DOUBLE_EQ(p.store().ForcedResistance, c.stored);
}

// The limit itself is kept as typed, while 0.0005 is raised to it. An empty text, letters and 0,5
// with its comma end at 0.001 too.
INSTANTIATE_TEST_SUITE_P(
    Force, ForcingLimit,
    ::testing::Values(LimitCase{"", "0.001", 0.001}, LimitCase{"-4", "0.001", 0.001},
                      LimitCase{"0.0005", "0.001", 0.001}, LimitCase{"0,5", "0.001", 0.001},
                      LimitCase{"0.001", "0.001", 0.001}, LimitCase{"abc", "0.001", 0.001},
                      LimitCase{"12.5", "12.5", 12.5}));

TEST(Force, HasItsCaptionsAndStartsFromTheComputedValues) {
  Program p;
  p.start();
  Force& force = p.force();
  EXPECT_EQ(force.windowTitle().toStdString(), "Parameter Forcing");
  EXPECT_EQ(force.Frame1->title().toStdString(), "Parameter Forcing");
  EXPECT_EQ(force.Label1.caption(), "Inductance");
  EXPECT_EQ(force.Label2.caption(), "Resistance");
  EXPECT_EQ(force.Label3.caption(), "uH");
  EXPECT_EQ(force.Label4.caption(), "Ohm");
  EXPECT_FALSE(force.is_shown());
  // The leading blank and the missing zero belong to the number format: the 657.3 mOhm of the main
  // window reads .657 in ohms here.
  EXPECT_EQ(force.Text1.text(), " 424.824");
  EXPECT_EQ(force.Text2.text(), " .657");
}

TEST(Force, AChangeThereRecalculatesNothing) {
  Program p;
  p.start();
  const long calculations = p.app.session().calculations();
  const long redraws = p.app.simulation().redraws();
  p.force().Text1.set_text("77");
  EXPECT_EQ(p.app.session().calculations(), calculations);
  EXPECT_EQ(p.app.simulation().redraws(), redraws);
}

// Close takes the dialog off the screen with its values; forcing stays on.
TEST(Force, CloseHidesTheDialogAndKeepsItsValues) {
  Program p(nullptr, false);
  p.start();
  p.main().Check1.click();
  Force& force = p.force();
  ASSERT_TRUE(force.is_shown());
  force.Text1.set_text("77");
  EXPECT_EQ(force.Command1.widget()->text().toStdString(), "Close");
  force.Command1.click();
  EXPECT_FALSE(force.is_shown());
  EXPECT_FALSE(p.app.session().shown(DesignWindow::forcing));
  // The same object is still there, hidden and not destroyed, which is why the 77 survives.
  EXPECT_EQ(p.app.existing_forcing_dialog(), &force);
  EXPECT_EQ(force.Text1.text(), "77");
  EXPECT_TRUE(p.main().Check1.value());
}

TEST(Force, AFreshDialogWithItsDefaultsIsCreatedForAnOwnStore) {
  toolkit::WindowSystem system(true);
  DesignSession session;
  const Store& store = session.store();
  SimulationWindows views(session, system, nullptr);
  // The factory keeps a reference to views, so views has to be declared before the slot and
  // outlive it.
  toolkit::WindowSlot<Force> slot([&views] { return std::make_unique<Force>(views); });
  views.add_windows(DesignWindow::forcing, session_window_slot(slot));
  // The session has to use the window first, because the line below dereferences what the slot
  // holds.
  views.act([](DesignSession& s) { s.use(DesignWindow::forcing); });
  Force& force = *slot.existing();
  EXPECT_EQ(force.Text1.text(), "1");
  EXPECT_EQ(force.Text2.text(), "1");
  force.Text1.set_text("0");
  EXPECT_EQ(force.Text1.text(), "0.001");
  EXPECT_DOUBLE_EQ(store.ForcedInductance, 0.001);
}

}  // namespace
}  // namespace tarvik::testing
