/*
 * Works the main window of a started Program as a user would and checks what follows. A changed
 * input passes its field's rule, then a calculation fills the result fields, the note in Label29
 * and the forcing dialog's two texts, and the simulation window is redrawn. Tests read the outcome
 * from the shown texts, from the store and from the counters of calculations and redraws, which
 * are compared with a reading taken just before the action. Each test has its own Program, so its
 * numbers start from the default coil of 320 turns.
 */
#include "mainwin/frm_main.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "core/colours.h"
#include "program.h"
#include "settings/grafici.h"
#include "toolkit/twips.h"

namespace tarvik::testing {
namespace {

// The three notes go with colours: dark green for Ok, dark red for the incomplete layer and blue
// for forced values. The forced note wins when the layer is incomplete as well.
constexpr const char* kOk = "Notes: Ok";
constexpr const char* kLayerWarning =
    "Notes: Warning!! The layer isn't complete, inductance value may be incorrect";
constexpr const char* kForced =
    "Notes: Warning!! Resistance and inductance values are forced by user";

TEST(frmMain, ShowsItsDesignCaptionsAndDefaults) {
  Program p;
  frmMain& w = p.start();
  EXPECT_EQ(w.windowTitle().toStdString(), "Untitled - Tarvik RLC utility");
  EXPECT_EQ(w.Frame1->title().toStdString(), "Initial Data");
  EXPECT_EQ(w.Frame2->title().toStdString(), "Dimensional and packing result data");
  EXPECT_EQ(w.Frame3->title().toStdString(), "Mass and electrical calculated data");
  EXPECT_EQ(w.Frame4->title().toStdString(), "LCR simulation data");
  EXPECT_EQ(w.Frame5->title().toStdString(), " LCR preliminary results");
  EXPECT_EQ(w.Frame6->title().toStdString(), " LCR Simulation Graph");
  EXPECT_EQ(w.Text1.text(), "320");
  EXPECT_EQ(w.Text2.text(), "0.7");
  EXPECT_EQ(w.Text3.text(), "25");
  EXPECT_EQ(w.Text4.text(), "8");
  EXPECT_EQ(w.Text5.text(), "3");
  EXPECT_EQ(w.Text6.text(), "8920");
  EXPECT_EQ(w.Text7.text(), "5.8");
  EXPECT_EQ(w.Text14.text(), "300");
  EXPECT_EQ(w.Text15.text(), "1000");
  EXPECT_EQ(w.Label1.caption(), "Number of turns");
  EXPECT_EQ(w.Label9.caption(), "Winding lenght");
  EXPECT_EQ(w.Label14.caption(), "x10^7 Siemens/m");
  EXPECT_EQ(w.Label19.caption(), "Wire lenght");
  EXPECT_EQ(w.Label25.caption(), "Layer completion");
  EXPECT_EQ(w.Label30.caption(), "Joules");
  EXPECT_EQ(w.Label42.caption(), "Energy stored in magnetic field");
  // simplified() folds runs of white space into single blanks, so the check doesn't depend on
  // where the caption breaks its line.
  EXPECT_EQ(w.Check1.widget()->text().simplified().toStdString(),
            "Use measured open-coil inductance and resistance");
  EXPECT_FALSE(w.Check1.value());
  EXPECT_FALSE(w.Option1.value());
  EXPECT_TRUE(w.Option2.value());
  EXPECT_EQ(w.Option1.widget()->text().toStdString(), "Show");
  EXPECT_EQ(w.Option2.widget()->text().toStdString(), "Hidden");
  EXPECT_EQ(w.mnuFile->title().toStdString(), "&File");
  EXPECT_EQ(w.printp->text().toStdString(), "&Print");
  EXPECT_EQ(w.mnuFileExit->text().toStdString(), "&Quit");
  EXPECT_EQ(w.mnuHelp->title().toStdString(), "&?");
  EXPECT_EQ(w.mnuHelpAbout->text().toStdString(), "&About");
  EXPECT_EQ(w.sbStatusBar->text_panel()->text().toStdString(), "Stato");
  // Date and time follow the clock, so the test can ask only that something is shown.
  EXPECT_FALSE(w.sbStatusBar->date_panel()->text().isEmpty());
  EXPECT_FALSE(w.sbStatusBar->time_panel()->text().isEmpty());
  EXPECT_EQ(w.ProgressBar1.value(), 100.0f);
  EXPECT_TRUE(w.Text8.locked());
  EXPECT_FALSE(w.Text1.locked());
}

// Positions are whole pixels, and at 96 dots per inch a pixel is 1440 / 96 = 15 twips, so a
// tolerance of 15 allows for one pixel of rounding.
TEST(frmMain, PlacesTheControlsAtTheirDesignedTwips) {
  Program p;
  frmMain& w = p.start();
  const auto twips = [](int pixels) { return toolkit::pixels_to_twips(pixels); };
  EXPECT_NEAR(twips(w.Frame1->x()), 360, 15);
  EXPECT_NEAR(twips(w.Frame1->y()), 120, 15);
  EXPECT_NEAR(twips(w.Frame1->width()), 7815, 15);
  // The graph frame leaves the bank's frame the room for its rating.
  EXPECT_NEAR(twips(w.Frame6->x()), 5700, 15);
  EXPECT_NEAR(twips(w.Label29.widget()->x()), 240, 15);
  EXPECT_NEAR(twips(w.Label29.widget()->y()), 4500, 15);
  EXPECT_NEAR(twips(w.Check1.widget()->x()), 240, 15);
  EXPECT_NEAR(twips(w.Check1.widget()->y()), 4740, 15);
  // Each caption sits 240 above its field.
  EXPECT_NEAR(twips(w.Text1.widget()->y() - w.Label1.widget()->y()), 240, 15);
}

TEST(frmMain, ShowsTheWorkedValuesOfTheDefaultCoil) {
  Program p;
  frmMain& w = p.start();
  // The insulated wire is 0.75 mm thick, the 0.7 of Text2 plus 0.05, and the winding is 30 mm
  // long: 30 / 0.75 = 40 turns per layer. Then 320 / 40 = 8 layers, and the outer diameter is 8 +
  // 2 * 8 * 0.75 = 20 mm.
  EXPECT_EQ(w.Text8.text(), " 40");
  EXPECT_EQ(w.Text9.text(), " 8");
  EXPECT_EQ(w.Text10.text(), " 20");
  EXPECT_EQ(w.Text11.text(), " 14.67");
  EXPECT_EQ(w.Label20.caption(), "m");
  EXPECT_EQ(w.Text12.text(), " .7");
  EXPECT_EQ(w.Text13.text(), " .6");
  EXPECT_EQ(w.Text18.text(), " 424.824");
  EXPECT_EQ(w.Label27.caption(), "uH");
  // Digits are cut off, not rounded: 0.65737 ohm gives 657.3 mOhm here and .657 in the forcing
  // dialog.
  EXPECT_EQ(w.Text19.text(), " 657.3");
  EXPECT_EQ(w.Label26.caption(), "mOhm");
  EXPECT_EQ(w.Text17.text(), " 50.3");
  EXPECT_EQ(w.Label28.caption(), "g");
  EXPECT_EQ(w.Text16.text(), " 248.2");
  EXPECT_EQ(w.Text20.text(), " 3.327");
  EXPECT_EQ(w.Text21.text(), " 13.08");
  EXPECT_EQ(w.Label29.caption(), kOk);
  EXPECT_EQ(w.Label29.colour(), colours::kDarkGreen);
  EXPECT_EQ(w.Text18.colour(), colours::kWindowText);
  EXPECT_EQ(w.Label27.colour(), colours::kWindowText);

  EXPECT_EQ(p.force().Text1.text(), " 424.824");
  EXPECT_EQ(p.force().Text2.text(), " .657");
  EXPECT_DOUBLE_EQ(p.store().ForcedResistance, 0.657);
  EXPECT_DOUBLE_EQ(p.store().ForcedInductance, 424.824);
  // The Activate's calculation left the mirror's texts unchanged, so no change rule ran
  // and the store keeps the full-precision values.
  EXPECT_NEAR(p.store().Resistance, 0.65737, 1e-5);
  EXPECT_DOUBLE_EQ(p.store().Turns, 320);
  EXPECT_DOUBLE_EQ(p.store().TurnsPerLayer, 40);
  EXPECT_DOUBLE_EQ(p.store().WindingLength, 0.03);
  EXPECT_DOUBLE_EQ(p.store().InnerRadius, 0.004);
  EXPECT_NEAR(p.store().OuterRadius, 0.01, 1e-12);
  EXPECT_DOUBLE_EQ(p.store().CapVoltage, 300);
  EXPECT_DOUBLE_EQ(p.store().Capacity, 1000);
  EXPECT_NEAR(p.store().OpenCoilInductance, 424.824, 1e-3);
  EXPECT_DOUBLE_EQ(p.store().Pi, 3.1415926534);
}

TEST(frmMain, AChangedMirrorLeavesTheTruncatedValuesInTheStore) {
  Program p;
  frmMain& w = p.start();
  // One edit away and one back make the forcing dialog's texts change twice. Their change rule
  // then writes the shown, shortened number into the store, which is why Resistance ends at 0.657
  // and not at 0.65737.
  w.Text1.set_text("330");
  w.Text1.set_text("320");
  EXPECT_EQ(p.force().Text1.text(), " 424.824");
  EXPECT_EQ(p.force().Text2.text(), " .657");
  EXPECT_DOUBLE_EQ(p.store().Resistance, 0.657);
  EXPECT_DOUBLE_EQ(p.store().ForcedInductance, 424.824);
  // The run that follows sets Inductance back to the full-precision open-coil value.
  EXPECT_NEAR(p.store().OpenCoilInductance, 424.824, 1e-3);
  // The inequality is the point: it fails if the shortened 424.824 of the dialog's text is left
  // here in place of the computed value.
  EXPECT_NE(p.store().OpenCoilInductance, 424.824);
}

TEST(frmMain, ThreeHundredThirtyTurnsLeaveTheLastLayerIncomplete) {
  Program p;
  frmMain& w = p.start();
  w.Text1.set_text("330");
  // 330 turns at 40 per layer are 8.25 layers, so a ninth is begun. It holds 10 of its 40 turns,
  // the 25 percent of the progress bar.
  EXPECT_EQ(w.Text9.text(), " 9");
  EXPECT_FLOAT_EQ(w.ProgressBar1.value(), 25.0f);
  EXPECT_EQ(w.Text10.text(), " 20.4");
  EXPECT_EQ(w.Text11.text(), " 15.3");
  EXPECT_EQ(w.Label20.caption(), "m");
  EXPECT_EQ(w.Text13.text(), " .61");
  EXPECT_EQ(w.Text18.text(), " 460.952");
  EXPECT_EQ(w.Text19.text(), " 685.4");
  EXPECT_EQ(w.Text17.text(), " 52.5");
  EXPECT_EQ(w.Text16.text(), " 238.1");
  EXPECT_EQ(w.Text20.text(), " 3.292");
  EXPECT_EQ(w.Text21.text(), " 13.07");
  EXPECT_EQ(w.Label29.caption(), kLayerWarning);
  EXPECT_EQ(w.Label29.colour(), colours::kDarkRed);
  EXPECT_EQ(w.Text18.colour(), colours::kRed);
  EXPECT_EQ(w.Label27.colour(), colours::kRed);
}

// The default coil is shown in m, g, uH and mOhm; this one is large enough to move all four
// results to the bigger unit. 5000 is also the highest number of turns that the rule of Text1
// leaves alone.
TEST(frmMain, FiveThousandTurnsOnAHundredMillimetreSupportSwitchUnits) {
  Program p;
  frmMain& w = p.start();
  w.Text4.set_text("100");
  w.Text1.set_text("5000");
  EXPECT_EQ(w.Text11.text(), " 2.86");
  EXPECT_EQ(w.Label20.caption(), "km");
  EXPECT_EQ(w.Text17.text(), " 9.8");
  EXPECT_EQ(w.Label28.caption(), "kg");
  EXPECT_EQ(w.Text18.text(), " 4.131");
  EXPECT_EQ(w.Label27.caption(), "H");
  EXPECT_EQ(w.Text19.text(), " 128.493");
  EXPECT_EQ(w.Label26.caption(), "Ohm");
}

TEST(frmMain, EveryKeystrokeRecalculates) {
  Program p(nullptr, false);
  frmMain& w = p.start();
  QLineEdit* edit = w.Text1.widget();
  edit->setFocus();
  // With the old text selected, the first key replaces it, so the field goes through 3, 33 and
  // 330. These are all within the allowed turns, so no replacement adds a calculation to the three
  // expected.
  edit->selectAll();
  const long before = p.app.session().calculations();
  QTest::keyClicks(edit, "330");
  EXPECT_EQ(w.Text1.text(), "330");
  // Each keystroke is one change with its own calculation.
  EXPECT_EQ(p.app.session().calculations() - before, 3);
  EXPECT_EQ(w.Text18.text(), " 460.952");
}

struct RuleCase {
  const char* field;  // which input
  const char* typed;
  const char* shown;  // the text after the rule
  long calculations;  // a replaced value calculates twice, the inner run first
};

// Turns the name in a table row into the field itself. A name that isn't listed ends up as Text15,
// so a row for another field needs its own line here first.
toolkit::TextField& input(frmMain& w, std::string_view name) {
  if (name == "Text1") return w.Text1;
  if (name == "Text2") return w.Text2;
  if (name == "Text3") return w.Text3;
  if (name == "Text4") return w.Text4;
  if (name == "Text5") return w.Text5;
  if (name == "Text6") return w.Text6;
  if (name == "Text7") return w.Text7;
  if (name == "Text14") return w.Text14;
  return w.Text15;
}

class FieldRules : public ::testing::TestWithParam<RuleCase> {};

// A rejected value is replaced from within its own change. For 6000 turns the rule writes 5000,
// that inner change calculates, and then the outer change calculates too, which makes two. An
// accepted 5000 calculates once.
TEST_P(FieldRules, ReplaceRejectedValuesAsANestedEdit) {
  const RuleCase& c = GetParam();
  Program p;
  frmMain& w = p.start();
  const long before = p.app.session().calculations();
  toolkit::TextField& field = input(w, c.field);
  field.set_text(c.typed);
  EXPECT_EQ(field.text(), c.shown);
  EXPECT_EQ(p.app.session().calculations() - before, c.calculations);
}

// Text1 is held between 1 and 5000. Text2, Text5 and Text15 replace a zero by 1 but let negative
// numbers pass, and Text7 is raised to at least 0.01. Text3, Text4, Text6 and Text14 keep what is
// typed, even letters or nothing. A text such as abc or 0,7 is treated like a zero where a rule
// applies.
INSTANTIATE_TEST_SUITE_P(
    frmMain, FieldRules,
    ::testing::Values(RuleCase{"Text1", "0", "1", 2}, RuleCase{"Text1", "6000", "5000", 2},
                      RuleCase{"Text1", "-3", "1", 2}, RuleCase{"Text1", "abc", "1", 2},
                      RuleCase{"Text1", "5000", "5000", 1}, RuleCase{"Text1", "1", "1", 1},
                      RuleCase{"Text1", "1e308", "5000", 2}, RuleCase{"Text2", "", "1", 2},
                      RuleCase{"Text2", "0", "1", 2}, RuleCase{"Text2", "0,7", "1", 2},
                      RuleCase{"Text2", "-0.7", "-0.7", 1}, RuleCase{"Text5", "0", "1", 2},
                      RuleCase{"Text5", "-3", "-3", 1}, RuleCase{"Text15", "0", "1", 2},
                      RuleCase{"Text15", "-2", "-2", 1}, RuleCase{"Text7", "0", "0.01", 2},
                      RuleCase{"Text7", "-2", "0.01", 2}, RuleCase{"Text7", "0.01", "0.01", 1},
                      RuleCase{"Text3", "0", "0", 1}, RuleCase{"Text4", "-5", "-5", 1},
                      RuleCase{"Text6", "", "", 1}, RuleCase{"Text14", "abc", "abc", 1}));

// An empty field counts as zero, which the rule turns into 1. The insulation adds the same 0.05 as
// for the default wire, hence the divisor 1.05.
TEST(frmMain, ClearingTheWireDiameterMakesItOneMillimetre) {
  Program p;
  frmMain& w = p.start();
  w.Text2.set_text("");
  EXPECT_EQ(w.Text2.text(), "1");
  EXPECT_EQ(w.Text8.text(), " 28");  // Int(30 / 1.05)
}

TEST(frmMain, FourCaptionClicksRecalculate) {
  Program p;
  frmMain& w = p.start();
  for (toolkit::Label* caption : {&w.Label5, &w.Label7, &w.Label11, &w.Label13}) {
    // Read anew for each caption, so that one click counting twice can't make up for another that
    // does nothing.
    const long before = p.app.session().calculations();
    QTest::mouseClick(caption->widget(), Qt::LeftButton);
    EXPECT_EQ(p.app.session().calculations() - before, 1);
  }
  // Label1 stands for a caption without this behaviour: clicking it must leave the count alone.
  const long before = p.app.session().calculations();
  QTest::mouseClick(w.Label1.widget(), Qt::LeftButton);
  EXPECT_EQ(p.app.session().calculations(), before);
}

TEST(frmMain, SettingCheck1ShowsTheForcingDialogWithoutRecalculating) {
  Program p;
  frmMain& w = p.start();
  // An incomplete layer first, so that the red value and the layer note are there to be replaced
  // when the box is set.
  w.Text1.set_text("330");
  const long before = p.app.session().calculations();
  w.Check1.click();
  EXPECT_EQ(p.app.session().calculations(), before);
  EXPECT_TRUE(p.force().is_shown());
  EXPECT_EQ(w.Label29.caption(), kForced);
  EXPECT_EQ(w.Label29.colour(), colours::kBlue);
  EXPECT_EQ(w.Text18.colour(), colours::kWindowText);
  EXPECT_EQ(w.Label27.colour(), colours::kWindowText);

  // Clearing the box differs from setting it: it does calculate, once, and so brings the layer
  // warning back.
  w.Check1.click();
  EXPECT_EQ(p.app.session().calculations(), before + 1);
  EXPECT_FALSE(p.force().is_shown());
  EXPECT_EQ(w.Label29.caption(), kLayerWarning);
}

TEST(frmMain, ForcedValuesTakeEffectAtTheNextActivate) {
  Program p;
  frmMain& w = p.start();
  w.Text1.set_text("330");
  w.Check1.click();
  p.force().Text1.set_text("500");
  p.force().Text2.set_text("2.5");
  EXPECT_EQ(w.Text18.text(), " 460.952");  // nothing changes until the next calculation
  // The forced numbers are picked up by the calculation that this activation runs. The 2.5 is
  // shown in ohms, where the computed resistance stood in mOhm.
  p.activate_main();
  EXPECT_EQ(w.Text18.text(), " 500");
  EXPECT_EQ(w.Label27.caption(), "uH");
  EXPECT_EQ(w.Text19.text(), " 2.5");
  EXPECT_EQ(w.Label26.caption(), "Ohm");
  // Forcing replaces the inductance and the resistance but not the geometry: the last layer is
  // still a quarter full, although the note no longer says so.
  EXPECT_FLOAT_EQ(w.ProgressBar1.value(), 25.0f);
  EXPECT_EQ(w.Label29.caption(), kForced);
  EXPECT_EQ(w.Label29.colour(), colours::kBlue);
  EXPECT_EQ(w.Text18.colour(), colours::kWindowText);
  EXPECT_DOUBLE_EQ(p.store().Inductance, 500);
  EXPECT_DOUBLE_EQ(p.store().OpenCoilInductance, 500);
  EXPECT_DOUBLE_EQ(p.store().Resistance, 2.5);
}

// The calculation writes the forced value back into the dialog with three decimals. This changes
// the text, so the field's rule runs and stores the shortened number as well: 12.3456 becomes
// 12.345, where rounding would give 12.346.
TEST(frmMain, ATypedForcedValueIsTruncatedToThreeDecimalsByTheNextCalculation) {
  Program p;
  frmMain& w = p.start();
  w.Check1.click();
  p.force().Text1.set_text("12.3456");
  p.activate_main();
  EXPECT_EQ(p.force().Text1.text(), " 12.345");
  EXPECT_DOUBLE_EQ(p.store().ForcedInductance, 12.345);
  EXPECT_EQ(w.Text18.text(), " 12.345");
}

TEST(frmMain, TheOptionPairShowsAndHidesTheSimulationWindow) {
  Program p;
  frmMain& w = p.start();
  // Set by hand, here and again before the second click, to show that either option clears the
  // flag.
  p.store().GraphClosed = true;
  w.Option1.click();
  EXPECT_TRUE(p.app.simulation().grafici().is_shown());
  EXPECT_FALSE(p.store().GraphClosed);
  p.store().GraphClosed = true;
  w.Option2.click();
  EXPECT_FALSE(p.app.simulation().grafici().is_shown());
  EXPECT_FALSE(p.store().GraphClosed);
}

TEST(frmMain, ActivateAfterTheSimulationWindowClosedSelectsHidden) {
  Program p;
  frmMain& w = p.start();
  w.Option1.click();
  // Closing the simulation window itself only raises the flag. The options still say Show until
  // the designer window is next activated, which selects Hidden and lowers the flag again.
  p.app.simulation().grafici().close_window();
  EXPECT_TRUE(p.store().GraphClosed);
  const long before = p.app.session().calculations();
  p.activate_main();
  // A lower bound, because the test asks that the activation calculates, not how many runs the
  // switch to Hidden brings along.
  EXPECT_GE(p.app.session().calculations(), before + 1);
  EXPECT_FALSE(w.Option1.value());
  EXPECT_TRUE(w.Option2.value());
  EXPECT_FALSE(p.store().GraphClosed);
}

TEST(frmMain, EveryCalculationRedrawsTheSimulationWindowShownOrHidden) {
  Program p;
  frmMain& w = p.start();
  const long before = p.app.simulation().redraws();
  w.Text14.set_text("400");
  EXPECT_EQ(p.app.simulation().redraws(), before + 1);
  EXPECT_FALSE(p.app.simulation().grafici().is_shown());
}

TEST(frmMain, AnInvalidCoilKeepsThePreviousResultsAndStillRedraws) {
  Program p;
  frmMain& w = p.start();
  // A copy, not a reference, so that it still holds the old numbers after the edit below.
  const Store kept = p.store();
  const long redraws = p.app.simulation().redraws();
  // 0.05 cm is 0.5 mm, less than the 0.75 mm of the insulated wire, so not one turn fits. The
  // field's rule lets it through because it isn't zero; the calculation is what turns it down.
  w.Text5.set_text("0.05");  // shorter than one insulated wire
  EXPECT_EQ(w.Text18.text(), " 424.824");
  EXPECT_EQ(w.Text8.text(), " 40");
  EXPECT_DOUBLE_EQ(p.store().Inductance, kept.Inductance);
  EXPECT_DOUBLE_EQ(p.store().TurnsPerLayer, 40);
  EXPECT_DOUBLE_EQ(p.store().WindingLength, kept.WindingLength);
  EXPECT_EQ(p.force().Text1.text(), " 424.824");
  EXPECT_EQ(w.Label29.colour(), colours::kDarkRed);
  EXPECT_EQ(w.Label29.caption(), "Notes: Warning!! The winding is shorter than one wire");
  EXPECT_EQ(p.app.simulation().redraws(), redraws + 1);
  // A valid length is enough to recover: the next calculation replaces the warning.
  w.Text5.set_text("3");
  EXPECT_EQ(w.Label29.caption(), kOk);
}

}  // namespace
}  // namespace tarvik::testing
