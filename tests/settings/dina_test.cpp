/*
 * Checks the projectile window: what its fields store, how the chosen magnetization model affects
 * the curve editor and the run, and what survives hiding or closing. An edit stores the fields,
 * rewrites the force and speed minima as the negated maxima, and redraws. A minimum whose text
 * changes counts as an edit too, so it runs a nested pass with its own redraw. The selected model
 * is held by the session, and the entries outlive the window itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "field/field_tools.h"
#include "settings_fixture.h"

namespace tarvik::testing {
namespace {

using DinaTest = WindowsTest;

TEST_F(DinaTest, ItsCreationStoresTheDefaultsAndRedraws) {
  // A value that none of the defaults has is put in first, so a field the window's creation failed
  // to write would show up below.
  for (double* field :
       {&store_.ProjDiameter, &store_.ProjLength, &store_.ProjMass, &store_.StartPosition,
        &store_.StartSpeed, &store_.SatMagnetization, &store_.InitialSusc, &store_.FziFactor,
        &store_.CrossPoint, &store_.ForceMax, &store_.ForceMin, &store_.SpeedMax, &store_.SpeedMin,
        &store_.NormConstant}) {
    *field = 12345;
  }
  // The first call creates the window, so the store has to be prepared before it.
  dina& p = projectile();
  EXPECT_FALSE(p.is_shown());
  // The whole load counts as one redraw, not one for each text it fills in.
  EXPECT_EQ(redraws(), 1);
  // Diameter, length, mass, start position and cross point are stored as a thousandth of the text,
  // so 5.5 becomes 0.0055 and 1000 becomes 1. The magnetization, the susceptibility and the force
  // and speed limits are stored as typed.
  EXPECT_DOUBLE_EQ(store_.ProjDiameter, 0.0055);
  EXPECT_DOUBLE_EQ(store_.ProjLength, 0.03);
  EXPECT_DOUBLE_EQ(store_.ProjMass, 0.006);
  EXPECT_DOUBLE_EQ(store_.StartPosition, -0.03);
  EXPECT_EQ(store_.StartSpeed, 0);
  EXPECT_DOUBLE_EQ(store_.SatMagnetization, 2.15);
  EXPECT_DOUBLE_EQ(store_.InitialSusc, 6000);
  EXPECT_DOUBLE_EQ(store_.FziFactor, 0.5);
  EXPECT_DOUBLE_EQ(store_.CrossPoint, 1);
  EXPECT_DOUBLE_EQ(store_.ForceMax, 100);
  EXPECT_DOUBLE_EQ(store_.ForceMin, -100);
  EXPECT_DOUBLE_EQ(store_.SpeedMax, 30);
  EXPECT_DOUBLE_EQ(store_.SpeedMin, -30);
  EXPECT_DOUBLE_EQ(store_.NormConstant, 1);
}

TEST_F(DinaTest, HasItsCaptionsAndDesignState) {
  dina& p = projectile();
  EXPECT_EQ(p.windowTitle().toStdString(), "Projectile simulation");
  EXPECT_EQ(p.Frame1->title().toStdString(), "Settings");
  const char* defaults[] = {"5.5",  "30",  "6",    "-30", "0",   "2.15", "6000", "0.5",
                            "1000", "100", "-100", "30",  "-30", "5.6",  "1"};
  // Fields count from 1 and the array from 0. Field 14, "5.6", is the friction, which has no value
  // in the store.
  for (int n = 1; n <= dina::kFields; ++n) EXPECT_EQ(p.field(n).text(), defaults[n - 1]) << n;
  // The two minima are worked out from the maxima, so the user cannot edit them.
  EXPECT_FALSE(p.Text11.enabled());
  EXPECT_FALSE(p.Text13.enabled());
  EXPECT_TRUE(p.Text12.enabled());
  EXPECT_TRUE(p.Option1.value());
  EXPECT_EQ(p.Option1.widget()->text().toStdString(), "Polynomial");
  EXPECT_EQ(p.Option2.widget()->text().toStdString(), "Hyperbolic tangent");
  EXPECT_EQ(p.Option3.widget()->text().toStdString(), "Custom B-H curve");
  EXPECT_EQ(windows_->session().projectile()->selected, MagnetizationModel::polynomial);
  // In a Qt menu text a single ampersand marks the shortcut key and a double one stands for the
  // character itself. The text is copied first because replace changes the string it is called on.
  const auto shown = [](const QString& text) {
    return QString(text).replace("&&", "&").toStdString();
  };
  EXPECT_EQ(shown(p.File->title()), "File");
  EXPECT_EQ(shown(p.Esci->text()), "Quit");
  EXPECT_EQ(shown(p.Stampa->title()), "Print");
  EXPECT_EQ(shown(p.printcolor->text()), "Color Printer");
  EXPECT_EQ(shown(p.printbw->text()), "Black & White printer");
}

// The minimum is given as exact text because its form matters: a number that is not negative has a
// space in the place of its sign.
struct MirrorCase {
  const char* typed;
  const char* minimum;
};

class SpeedMirror : public DinaTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(SpeedMirror, TheMinimumShowsTheNegatedMaximum) {
  started();
  const long before = redraws();
  projectile().Text12.set_text(GetParam().typed);
  EXPECT_EQ(projectile().Text13.text(), GetParam().minimum);
  // Compares the numbers as well, since the text alone would not show that the nested pass stored
  // the new minimum.
  EXPECT_DOUBLE_EQ(store_.SpeedMin, -store_.SpeedMax);
  // the rewritten minimum runs the nested pass with its redraw, then the edit's own
  EXPECT_EQ(redraws() - before, 2);
}

// Negating -5 gives 5, written " 5" with the space for the sign. Negating 0.5 gives "-.5", without
// the zero before the point.
INSTANTIATE_TEST_SUITE_P(Maxima, SpeedMirror,
                         ::testing::Values(MirrorCase{"45", "-45"}, MirrorCase{"-5", " 5"},
                                           MirrorCase{"0.5", "-.5"}));

TEST_F(DinaTest, TheForceMinimumFollowsTheMaximum) {
  started();
  const long before = redraws();
  projectile().Text10.set_text("250");
  EXPECT_EQ(projectile().Text11.text(), "-250");
  EXPECT_DOUBLE_EQ(store_.ForceMax, 250);
  EXPECT_DOUBLE_EQ(store_.ForceMin, -250);
  EXPECT_EQ(redraws() - before, 2);
}

TEST_F(DinaTest, AnEditThatLeavesTheMinimaRedrawsOnce) {
  started();
  const long before = redraws();
  // The minima are worked out again here too, but they come out as the "-100" and "-30" already
  // shown, so no change follows and no nested redraw.
  projectile().Text3.set_text("8");
  EXPECT_DOUBLE_EQ(store_.ProjMass, 0.008);
  EXPECT_EQ(redraws() - before, 1);
}

TEST_F(DinaTest, TheFrictionIsNotStoredButTakesEffectInTheRun) {
  started();
  // The friction acts on the projectile, so without one in the run the peak speed could not show
  // the edit.
  grafici().Check1.click();  // projectile on
  const double mass = store_.ProjMass;
  const double peak_speed = windows_->last_redraw().summary.peak_speed;
  const long before = redraws();
  projectile().Text14.set_text("100000");
  EXPECT_EQ(redraws() - before, 1);
  EXPECT_EQ(store_.ProjMass, mass);
  // The run gets the friction from the field's text, so its result is the place where the edit can
  // be seen.
  EXPECT_NE(windows_->last_redraw().summary.peak_speed, peak_speed);
}

TEST_F(DinaTest, TheCustomCurveLocksTheModelParametersAndShowsTheEditor) {
  started();
  dina& p = projectile();
  p.Option3.click();
  EXPECT_EQ(windows_->session().projectile()->selected, MagnetizationModel::custom_curve);
  // With a custom curve the saturation and the susceptibility are not used as parameters, so both
  // fields are locked as well as disabled.
  for (const toolkit::TextField* parameter : {&p.Text6, &p.Text7}) {
    EXPECT_TRUE(parameter->locked());
    EXPECT_FALSE(parameter->enabled());
  }
  EXPECT_TRUE(editor().is_shown());
  // Locking a field does not clear it, and its value stays in the store for the other models.
  EXPECT_DOUBLE_EQ(store_.SatMagnetization, 2.15);
  p.Option1.click();
  EXPECT_FALSE(editor().is_shown());
  for (const toolkit::TextField* parameter : {&p.Text6, &p.Text7}) {
    EXPECT_FALSE(parameter->locked());
    EXPECT_TRUE(parameter->enabled());
  }
  // Choosing the curve again opens the editor once more, so that the second analytic model is also
  // seen to hide it.
  p.Option3.click();
  p.Option2.click();
  EXPECT_FALSE(editor().is_shown());
  EXPECT_EQ(windows_->session().projectile()->selected, MagnetizationModel::hyperbolic_tangent);
}

TEST_F(DinaTest, TheFieldSolverWithoutATableShowsTheAnalyticModelAndSaysSo) {
  started();
  grafici().Check1.click();
  dina& p = projectile();
  p.Option2.click();
  const double tanh_speed = windows_->last_redraw().summary.peak_speed;
  p.Option1.click();
  const double polynomial_speed = windows_->last_redraw().summary.peak_speed;
  // The two models must give different speeds, or the comparison below could not tell which of
  // them was run.
  ASSERT_NE(tanh_speed, polynomial_speed);
  // The field solver falls back on the analytic model chosen last. The hyperbolic tangent is
  // selected again so that the polynomial is not the one remembered.
  p.Option2.click();
  p.Option4.click();
  EXPECT_EQ(p.Option4.widget()->text().toStdString(), "Field solver");
  EXPECT_EQ(windows_->session().projectile()->selected, MagnetizationModel::field_solver);
  EXPECT_EQ(windows_->session().projectile()->analytic, MagnetizationModel::hyperbolic_tangent);
  EXPECT_EQ(windows_->last_redraw().summary.peak_speed, tanh_speed);
  EXPECT_EQ(p.Label16.caption(), "No table: analytic");
  p.Option1.click();
  EXPECT_EQ(p.Label16.caption(), "");
}

TEST_F(DinaTest, TheFieldSolverNeedsItsProgramsInstalled) {
  dina& p = projectile();
  // Whether the programs are installed depends on the machine, so the expected state is asked for
  // rather than fixed.
  EXPECT_EQ(p.Option4.widget()->isEnabled(), FieldTableState::tools_available());
  EXPECT_EQ(p.Command1.widget()->isEnabled(), FieldTableState::tools_available());
  if (!FieldTableState::tools_available()) {
    EXPECT_EQ(p.Option4.widget()->toolTip().toStdString(), kFieldToolsHint);
  }
}

TEST_F(DinaTest, QuitHidesAndClearsTheBoxAndTickingAgainKeepsTheEntries) {
  started();
  grafici().Check1.click();
  projectile().Text1.set_text("6.5");
  projectile().Option3.click();
  projectile().Esci->trigger();
  EXPECT_FALSE(projectile().is_shown());
  EXPECT_FALSE(grafici().Check1.value());
  EXPECT_TRUE(store_.NoProjectile);
  // Quit acts on the projectile window and its box only; the curve editor stays open.
  EXPECT_TRUE(editor().is_shown());
  grafici().Check1.click();
  EXPECT_TRUE(projectile().is_shown());
  EXPECT_EQ(projectile().Text1.text(), "6.5");
  EXPECT_DOUBLE_EQ(store_.ProjDiameter, 0.0065);
}

TEST_F(DinaTest, TheCloseBoxDiscardsAndTheNextWindowComesBackWithTheEntries) {
  started();
  grafici().Check1.click();
  projectile().Text1.set_text("6.5");
  projectile().Option3.click();
  projectile().close_window();
  EXPECT_EQ(windows_->existing_projectile_window(), nullptr);
  EXPECT_FALSE(grafici().Check1.value());
  EXPECT_TRUE(store_.NoProjectile);
  EXPECT_TRUE(editor().is_shown());
  discard_closed_windows();
  // An edit in the graph window redraws, and a redraw creates the projectile window when there is
  // none.
  grafici().Text2.set_text("4000");
  // The old window is gone, so its entries and the chosen model must have been kept outside it.
  EXPECT_EQ(projectile().Text1.text(), "6.5");
  EXPECT_TRUE(projectile().Option3.value());
  EXPECT_DOUBLE_EQ(store_.ProjDiameter, 0.0065);
}

TEST_F(DinaTest, ActivationStoresTheFields) {
  started();
  // Differs from the 30 in the field, so 0.03 can return only if showing the window stores the
  // fields again.
  store_.ProjLength = 1;
  const long before = redraws();
  projectile().show_window();
  EXPECT_DOUBLE_EQ(store_.ProjLength, 0.03);
  EXPECT_EQ(redraws() - before, 1);
}

}  // namespace
}  // namespace tarvik::testing
