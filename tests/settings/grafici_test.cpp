/*
 * Checks the simulation window: how its timestep and timescale set the length of a run, how its
 * options and its box show and hide the other windows, and what it leaves in the shared store. A
 * redraw runs the simulation, and the number of steps is the timescale divided by the timestep.
 * Showing another window can add a redraw through its activation, and the first redraw creates the
 * projectile window, which redraws as well. Tests that count redraws therefore call started()
 * first and compare with a count taken just before the action.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings_fixture.h"

namespace tarvik::testing {
namespace {

using GraficiTest = WindowsTest;

TEST_F(GraficiTest, StartsHiddenWithItsDesignDefaults) {
  Grafici& g = grafici();
  EXPECT_FALSE(g.is_shown());
  EXPECT_EQ(g.windowTitle().toStdString(), "LCR simulation");
  EXPECT_EQ(g.Text1.text(), "1");
  EXPECT_EQ(g.Text2.text(), "5000");
  EXPECT_TRUE(g.Option1.value());
  EXPECT_FALSE(g.Option2.value());
  EXPECT_FALSE(g.Check1.value());
  EXPECT_EQ(g.Option1.widget()->text().toStdString(), "Damped RCL");
  EXPECT_EQ(g.Option2.widget()->text().toStdString(), "Controlled RCL");
  EXPECT_EQ(g.Check1.widget()->text().toStdString(), "Projectile simulation");
  EXPECT_EQ(g.Frame1->title().toStdString(), "RCL simulation settings");
  EXPECT_EQ(g.Label1.caption(), "Timestep");
  EXPECT_EQ(g.Label3.caption(), "Timescale");
  EXPECT_EQ(g.Label2.caption(), "us");
  EXPECT_EQ(g.Label4.caption(), "us");
  // The tolerance of 15 twips is one pixel at 96 dots per inch, which allows for rounding to whole
  // pixels.
  EXPECT_NEAR(g.Picture1->width_twips(), 7095, 15);
  EXPECT_NEAR(g.Picture1->height_twips(), 6015, 15);
  EXPECT_EQ(redraws(), 0);
}

TEST_F(GraficiTest, MenusCarryTheirCaptions) {
  Grafici& g = grafici();
  const auto shown = [](const QString& text) {
    return QString(text).replace("&&", "&").toStdString();
  };
  EXPECT_EQ(shown(g.file->title()), "File");
  EXPECT_EQ(shown(g.exit->text()), "Quit");
  EXPECT_EQ(shown(g.print->title()), "Print");
  EXPECT_EQ(shown(g.printg->text()), "Color Printer");
  EXPECT_EQ(shown(g.printbw->text()), "Black & White Printer");
}

TEST_F(GraficiTest, TheFirstRedrawCreatesTheProjectileWindowWhoseLoadRedrawsNested) {
  EXPECT_EQ(windows_->existing_projectile_window(), nullptr);
  started();
  ASSERT_NE(windows_->existing_projectile_window(), nullptr);
  EXPECT_FALSE(projectile().is_shown());
  // The outer redraw needs the projectile window and creates it, and the window's load redraws
  // before the outer one has finished.
  EXPECT_EQ(redraws(), 2);
  // A timescale of 5000 us at a timestep of 1 us.
  EXPECT_EQ(windows_->last_redraw().summary.steps, 5000);
}

struct TimestepCase {
  const char* typed;
  // The text left in the field after the edit: the typed one, or the replacement.
  const char* shown;
  long redraws;  // the replacement's own redraw runs nested, then the edit's
  long steps;    // of the last run, with the timescale of 5000 us
};

class TimestepRule : public WindowsTest, public ::testing::WithParamInterface<TimestepCase> {};

TEST_P(TimestepRule, ReplacesAZeroByATenthOfAMicrosecond) {
  started();
  const long before = redraws();
  grafici().Text1.set_text(GetParam().typed);
  EXPECT_EQ(grafici().Text1.text(), GetParam().shown);
  EXPECT_EQ(redraws() - before, GetParam().redraws);
  EXPECT_EQ(windows_->last_redraw().summary.steps, GetParam().steps);
}

// A text that reads as 0 is replaced, since it would be a division by zero; "0,5" is among them
// because reading stops at the comma. With 0.1 the run takes 5000 / 0.1 = 50000 steps. The rule
// looks for zero only: -1 stays in the field and gives a run of no steps.
INSTANTIATE_TEST_SUITE_P(
    Texts, TimestepRule,
    ::testing::Values(TimestepCase{"", "0.1", 2, 50000}, TimestepCase{"abc", "0.1", 2, 50000},
                      TimestepCase{"0", "0.1", 2, 50000}, TimestepCase{"0,5", "0.1", 2, 50000},
                      TimestepCase{"-1", "-1", 1, 0}, TimestepCase{"2", "2", 1, 2500},
                      TimestepCase{"0.5", "0.5", 1, 10000}));

TEST_F(GraficiTest, TheTimescaleIsNotValidatedAndRedrawsOnce) {
  started();
  const long before = redraws();
  // A timescale of zero divides without trouble and simply gives no steps, so the text stays and
  // no nested redraw follows.
  grafici().Text2.set_text("0");
  EXPECT_EQ(grafici().Text2.text(), "0");
  EXPECT_EQ(redraws() - before, 1);
  EXPECT_EQ(windows_->last_redraw().summary.steps, 0);
}

TEST_F(GraficiTest, ControlledShowsTheDialogWhoseActivationStoresItsDefaults) {
  started();
  const long before = redraws();
  grafici().Option2.click();
  EXPECT_TRUE(dialog().is_shown());
  EXPECT_EQ(redraws() - before, 2);  // the dialog's activation, then the click's own
  // The click itself does not choose a topology; the 1 comes from the option selected in the
  // dialog.
  EXPECT_EQ(store_.Topology, 1);
  EXPECT_DOUBLE_EQ(store_.SwitchDrop, 1.4);
  EXPECT_DOUBLE_EQ(store_.DiodeDrop, 0.8);
  EXPECT_DOUBLE_EQ(store_.Esr, 0.01);
  EXPECT_DOUBLE_EQ(store_.SnubberResistance, 0.01);
}

TEST_F(GraficiTest, DampedHidesTheDialogAndStoresTopologyZero) {
  started();
  grafici().Option2.click();
  dialog().Option3.click();
  EXPECT_EQ(store_.Topology, 3);
  const long before = redraws();
  grafici().Option1.click();
  EXPECT_FALSE(dialog().is_shown());
  EXPECT_EQ(store_.Topology, 0);
  // The dialog's selection and the stored topology are separate: hiding sets the store to 0 and
  // leaves the option as it was.
  EXPECT_TRUE(dialog().Option3.value());
  // Hiding a window activates nothing in the count, so the click's own redraw is the only one.
  EXPECT_EQ(redraws() - before, 1);
  // Shown again, the dialog's activation writes its still-selected topology back.
  grafici().Option2.click();
  EXPECT_EQ(store_.Topology, 3);
}

TEST_F(GraficiTest, TickingTheProjectileBoxShowsTheWindowAndClearingItDoesNotRedraw) {
  started();
  grafici().Check1.click();
  // The flag is the reverse of the box: ticked means false.
  EXPECT_FALSE(store_.NoProjectile);
  EXPECT_TRUE(projectile().is_shown());
  const long before = redraws();
  grafici().Check1.click();
  EXPECT_TRUE(store_.NoProjectile);
  EXPECT_FALSE(projectile().is_shown());
  // The store has changed but no run has followed, so the last redraw still belongs to the state
  // with the projectile until something else redraws.
  EXPECT_EQ(redraws(), before);
}

TEST_F(GraficiTest, QuitHidesAndResetsTheCircuitButLeavesTheProjectileWindow) {
  started();
  grafici().show_window();
  grafici().Option2.click();
  dialog().Option2.click();
  grafici().Check1.click();
  grafici().exit->trigger();
  EXPECT_TRUE(store_.GraphClosed);
  EXPECT_EQ(store_.Topology, 0);
  // The option goes back to the damped circuit together with the stored 0, so the window agrees
  // with the store when it is shown again.
  EXPECT_TRUE(grafici().Option1.value());
  EXPECT_FALSE(grafici().Option2.value());
  EXPECT_FALSE(dialog().is_shown());
  EXPECT_FALSE(grafici().is_shown());
  // The projectile's window, box and flag are all left as they were, so the three still agree with
  // one another.
  EXPECT_TRUE(projectile().is_shown());
  EXPECT_TRUE(grafici().Check1.value());
  EXPECT_FALSE(store_.NoProjectile);
}

TEST_F(GraficiTest, TheCloseBoxAlsoHidesTheProjectileWindowAndTurnsTheProjectileOff) {
  started();
  grafici().show_window();
  // Typed so that the new window's 5000 shows the entry was not kept.
  grafici().Text2.set_text("3000");
  grafici().Option2.click();
  grafici().Check1.click();
  grafici().close_window();
  EXPECT_EQ(windows_->existing_grafici(), nullptr);
  EXPECT_TRUE(store_.GraphClosed);
  EXPECT_EQ(store_.Topology, 0);
  EXPECT_FALSE(dialog().is_shown());
  EXPECT_FALSE(projectile().is_shown());
  // Unlike Quit, closing takes the window that holds the box away, so the projectile is switched
  // off with it.
  EXPECT_TRUE(store_.NoProjectile);
  discard_closed_windows();
  Grafici& fresh = grafici();
  EXPECT_FALSE(fresh.is_shown());
  EXPECT_EQ(fresh.Text2.text(), "5000");
  EXPECT_TRUE(fresh.Option1.value());
  EXPECT_FALSE(fresh.Check1.value());
}

TEST_F(GraficiTest, ActivationRedraws) {
  started();
  const long before = redraws();
  grafici().show_window();
  EXPECT_EQ(redraws() - before, 1);
}

TEST_F(GraficiTest, TheRunReadsTheFieldsOfBothWindows) {
  started();
  grafici().Text1.set_text("2");
  grafici().Text2.set_text("3000");
  projectile().Text14.set_text("7.5");
  projectile().Option2.click();
  // The inputs carry the fields as texts, not as numbers, and join the fields of this window with
  // the friction and the model of the projectile window.
  const RunInputs inputs = windows_->session().run_inputs();
  EXPECT_EQ(inputs.timestep_text, "2");
  EXPECT_EQ(inputs.timescale_text, "3000");
  EXPECT_EQ(inputs.static_friction_text, "7.5");
  EXPECT_EQ(inputs.model, MagnetizationModel::hyperbolic_tangent);
  // A timescale of 3000 us at a timestep of 2 us.
  EXPECT_EQ(windows_->last_redraw().summary.steps, 1500);
}

TEST_F(GraficiTest, EverySampleReachesTheObserver) {
  struct Counter final : RunSink {
    long samples = 0;
    void on_sample(const RunSample&) override { ++samples; }
  } counter;
  windows_->set_sample_observer(&counter);
  // started() is not called here, so the first redraw, with the creation of the projectile window
  // inside it, happens while the observer is attached. Each of the two runs takes 100 steps of 1
  // us and reports one sample per step.
  grafici().Text2.set_text("100");
  EXPECT_EQ(counter.samples, 2 * 100);  // the projectile window's creation redraws nested
  // The counter is local to this test, so it is detached before it goes out of scope; a later run
  // would otherwise call a destroyed object.
  windows_->set_sample_observer(nullptr);
}

}  // namespace
}  // namespace tarvik::testing
