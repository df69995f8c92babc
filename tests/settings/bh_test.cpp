/*
 * Drives the curve editor as a user would, writing texts into its H and B cells, and checks what
 * reaches the shared store, the warning label and the plotted axes. An edit converts the table
 * into two arrays: CurveH holds H times the vacuum permeability, and CurveJ holds B minus that
 * product. Closing and reopening must bring back the typed texts as well as the converted values.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/number_text.h"
#include "session/default_bh_curve.h"
#include "settings_fixture.h"

namespace tarvik::testing {
namespace {

class BhTest : public WindowsTest {
 protected:
  // What the start-up does: every H cell, then every B cell, each write an edit.
  void fill_default_curve() {
    for (int i = 0; i < kCurvePoints; ++i) {
      editor().Hfield[i].set_text(number_text(kDefaultBhCurve[static_cast<std::size_t>(i)].h));
    }
    // While the first loop ran, the B cells still held their earlier texts, so CurveJ has its
    // final values only after this loop has written the last cell.
    for (int i = 0; i < kCurvePoints; ++i) {
      editor().Bfield[i].set_text(number_text(kDefaultBhCurve[static_cast<std::size_t>(i)].b));
    }
  }
  // Its curve arrays are copied into the store to give a test a known starting state.
  const Store blank_{};
};

TEST_F(BhTest, IsCreatedHiddenWithEmptyCellsAndConvertsNothing) {
  store_.CurveH = blank_.CurveH;
  store_.CurveJ = blank_.CurveJ;
  bh& e = editor();
  EXPECT_FALSE(e.is_shown());
  EXPECT_EQ(e.windowTitle().toStdString(), "Custom B-H Curve");
  ASSERT_EQ(e.Hfield.size(), kCurvePoints);
  ASSERT_EQ(e.Bfield.size(), kCurvePoints);
  for (int i = 0; i < kCurvePoints; ++i) {
    EXPECT_EQ(e.Hfield[i].text(), "0.0000");
    EXPECT_EQ(e.Bfield[i].text(), "0.0000");
  }
  EXPECT_EQ(e.Command1.widget()->text().toStdString(), "OK");
  EXPECT_EQ(store_.CurveH, blank_.CurveH);
  EXPECT_EQ(redraws(), 0);
}

TEST_F(BhTest, TheDefaultFillConvertsToTheSaturatedPolarization) {
  store_.CurveH = blank_.CurveH;
  store_.CurveJ = blank_.CurveJ;
  fill_default_curve();
  // number_text puts a space in the place of a plus sign and drops the zero before the point, and
  // the cell keeps that text as it is.
  EXPECT_EQ(editor().Bfield[1].text(), " .227065");
  // At point 20 a B of 2.56 less 0.4 leaves 2.16. At point 38 H is 7529997.6 A/m, which gives
  // 9.462474, and CurveJ is still 2.16.
  EXPECT_NEAR(store_.CurveH[20], 0.4, 1e-6);
  EXPECT_NEAR(store_.CurveJ[20], 2.16, 1e-6);
  EXPECT_NEAR(store_.CurveJ[38], 2.16, 1e-6);
  EXPECT_NEAR(store_.CurveH[38], 9.462474, 1e-6);
  EXPECT_NEAR(store_.CurveJ[1], 0.227048, 1e-6);
  // the vacuum permeability multiplied factor by factor
  EXPECT_EQ(store_.CurveH[7], 897.76 * 4 * 3.14159265 * 1e-7);
  // Exact equality holds because the conversion subtracts the CurveH value already computed, not a
  // second product that might round differently.
  EXPECT_EQ(store_.CurveJ[7], 1.58935 - store_.CurveH[7]);
  EXPECT_EQ(redraws(), 0);
}

TEST_F(BhTest, AnEditConvertsEveryRowSoOnlyItsOwnPointChanges) {
  fill_default_curve();
  const Store before = store_;
  editor().Bfield[5].set_text("1.5");
  for (int i = 0; i < kCurvePoints; ++i) {
    const auto at = static_cast<std::size_t>(i);
    EXPECT_EQ(store_.CurveH[at], before.CurveH[at]) << i;
    // Row 5 is left out for CurveJ only. The edit touches B, so CurveH must match in row 5 too.
    if (i != 5) {
      EXPECT_EQ(store_.CurveJ[at], before.CurveJ[at]) << i;
    }
  }
  EXPECT_DOUBLE_EQ(store_.CurveJ[5], 1.5 - before.CurveH[5]);
}

TEST_F(BhTest, AClearedCellIsAZeroPoint) {
  fill_default_curve();
  // A text that is no number reads as 0. With H empty, CurveJ[20] is 2.56 - 0, and once B is "x"
  // as well it is 0 - 0.
  editor().Hfield[20].set_text("");
  EXPECT_EQ(store_.CurveH[20], 0);
  EXPECT_DOUBLE_EQ(store_.CurveJ[20], 2.56);
  editor().Bfield[20].set_text("x");
  EXPECT_EQ(store_.CurveJ[20], 0);
}

TEST_F(BhTest, OkHidesAndLeavesTheModelOnTheCustomCurve) {
  started();
  projectile().Option3.click();
  ASSERT_TRUE(editor().is_shown());
  editor().Command1.click();
  EXPECT_FALSE(editor().is_shown());
  EXPECT_TRUE(projectile().Option3.value());
}

TEST_F(BhTest, TheCloseBoxKeepsTheTableForTheNextShow) {
  fill_default_curve();
  editor().Hfield[3].set_text("50");
  const Store converted = store_;
  editor().show_window();
  editor().close_window();
  EXPECT_EQ(windows_->existing_curve_editor(), nullptr);
  discard_closed_windows();
  started();
  projectile().Option3.click();
  bh& fresh = editor();
  EXPECT_TRUE(fresh.is_shown());
  // The text returns as typed, without the leading space number_text would add, so it cannot have
  // been rebuilt from the converted store.
  EXPECT_EQ(fresh.Hfield[3].text(), "50");
  for (int i = 0; i < kCurvePoints; ++i) {
    if (i == 3) continue;
    EXPECT_EQ(fresh.Hfield[i].text(), number_text(kDefaultBhCurve[static_cast<std::size_t>(i)].h));
    EXPECT_EQ(fresh.Bfield[i].text(), number_text(kDefaultBhCurve[static_cast<std::size_t>(i)].b));
  }
  EXPECT_EQ(store_.CurveH, converted.CurveH);
  EXPECT_EQ(store_.CurveJ, converted.CurveJ);
}

// The warning comes with the edit that makes H fall, names the point, and goes with the edit
// that mends it.
TEST_F(BhTest, WarnsAsSoonAsHStopsRising) {
  fill_default_curve();
  bh& e = editor();
  EXPECT_EQ(e.Label1->text().toStdString(), "");
  e.Hfield[12].set_text("500");
  const std::string warning = e.Label1->text().toStdString();
  EXPECT_NE(warning.find("point 12 (500 A/m after 68321.8 A/m)"), std::string::npos) << warning;
  e.Hfield[12].set_text("95685.5");
  EXPECT_EQ(e.Label1->text().toStdString(), "");
}

// H on a log axis: each decade as wide as the next, H = 0 at the axis's start before the
// first decade, the knee of the default curve (below 300 A/m) spread over more than a sixth
// of the axis.
TEST_F(BhTest, TheHAxisIsLogarithmicWithZeroAtItsStart) {
  fill_default_curve();
  editor().resize(editor().size());
  const BhCurveView& view = *editor().Picture1;
  // The smallest H above zero, 13.8984, lies between 10 and 100, and the largest, 7529997.6, lies
  // just below 10 to the 7th, hence decades 1 to 7.
  EXPECT_EQ(view.first_decade(), 1);
  EXPECT_EQ(view.last_decade(), 7);
  const auto x = [&](double h) { return view.position_of({h, 1}).x(); };
  EXPECT_NEAR(x(1000) - x(100), x(100) - x(10), 1e-9);
  EXPECT_NEAR(x(1e7) - x(1e6), x(100) - x(10), 1e-9);
  EXPECT_LT(x(0), x(10));
  // A logarithm has no value at or below zero, so a negative H is placed where zero is.
  EXPECT_EQ(x(-5), x(0));
  // From 13.8984 to 300 is about 1.33 decades. On a linear axis the same stretch would take less
  // than a ten-thousandth of the width.
  EXPECT_GT(x(300) - x(13.8984), (x(7529997.6) - x(0)) / 6);
  // B stays linear.
  const auto y = [&](double b) { return view.position_of({100, b}).y(); };
  EXPECT_NEAR(y(0) - y(1), y(1) - y(2), 1e-9);
}

}  // namespace
}  // namespace tarvik::testing
