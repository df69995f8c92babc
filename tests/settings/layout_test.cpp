/*
 * These tests resize the two graph windows and compare the picture and settings frame with
 * positions worked out in twips from the outer size. Widgets sit on whole pixels, so positions are
 * compared within one pixel. Redraw counts are taken as differences from a value read after the
 * window is shown, which leaves out the redraws made before it.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "settings/graph_cursor.h"
#include "settings_fixture.h"
#include "toolkit/twips.h"

namespace tarvik::testing {
namespace {

// One pixel, in twips, at the offscreen platform's resolution.
double pixel() {
  return toolkit::pixels_to_twips(1);
}

double top_of(const QWidget* widget) {
  return toolkit::pixels_to_twips(widget->y());
}
double left_of(const QWidget* widget) {
  return toolkit::pixels_to_twips(widget->x());
}

class LayoutTest : public ShownWindowsTest {
 protected:
  void SetUp() override { started(); }
};

TEST_F(LayoutTest, TheSimulationWindowFollowsItsSizeAndRedraws) {
  Grafici& g = grafici();
  g.show_window();
  const long before = redraws();
  g.set_outer_size(9000, 9000);
  // One resize may bring more than one redraw, so only a lower bound is checked.
  EXPECT_GE(redraws() - before, 1);
  EXPECT_NEAR(g.Picture1->width_twips(), g.outer_width() - 350, pixel());
  EXPECT_NEAR(g.Picture1->height_twips(), g.outer_height() - 2200, pixel());
  EXPECT_NEAR(top_of(g.Picture1), 120, pixel());
  EXPECT_NEAR(left_of(g.Picture1), 120, pixel());
  EXPECT_NEAR(top_of(g.Frame1), g.outer_height() - 2070, pixel());
  // The frame keeps its width of 7095 and is centred: at an outer width of 9000 its left edge is
  // at 952.5 twips.
  EXPECT_NEAR(left_of(g.Frame1), (g.outer_width() - 7095) / 2, pixel());
  EXPECT_NEAR(toolkit::pixels_to_twips(g.Frame1->width()), 7095, pixel());
}

TEST_F(LayoutTest, ANarrowOrLowSimulationWindowTakesAbsoluteSizes) {
  Grafici& g = grafici();
  g.show_window();
  g.set_outer_size(300, 8000);
  // The expected values below hold only if the window really took this size, so the test stops
  // here if it did not.
  ASSERT_NEAR(g.outer_width(), 300, pixel());
  // 300 - 350 is -50, and the picture takes the absolute value, 50.
  EXPECT_NEAR(g.Picture1->width_twips(), 50, pixel());
  g.set_outer_size(7440, 2000);
  ASSERT_NEAR(g.outer_height(), 2000, pixel());
  EXPECT_NEAR(g.Picture1->height_twips(), 200, pixel());
  // Only the picture's size is made absolute: its height is |2000 - 2200| = 200, while the frame's
  // top stays negative at 2000 - 2070 = -70.
  EXPECT_NEAR(top_of(g.Frame1), -70, pixel());
}

TEST_F(LayoutTest, AGraphShrunkToNothingStillRedrawsAndIgnoresClicks) {
  Grafici& g = grafici();
  g.show_window();
  // Both differences are zero here, 350 - 350 and 2200 - 2200, so the picture has no area to draw
  // on or to convert a click with.
  g.set_outer_size(350, 2200);
  EXPECT_NEAR(g.Picture1->width_twips(), 0, pixel());
  const long before = redraws();
  g.Text2.set_text("4000");
  EXPECT_EQ(redraws() - before, 1);
  press_on_graph(*windows_, CursorGraph::circuit, kLeftButton, 0);
  // The count is still the one redraw caused by the text change, so the press added none.
  EXPECT_EQ(redraws() - before, 1);
}

TEST_F(LayoutTest, TheProjectileWindowFollowsItsSize) {
  dina& p = projectile();
  p.show_window();
  const long before = redraws();
  p.set_outer_size(7455, 3000);
  EXPECT_GE(redraws() - before, 1);
  ASSERT_NEAR(p.outer_height(), 3000, pixel());
  EXPECT_NEAR(p.Picture1->height_twips(), 1380, pixel());
  // Unlike in the simulation window, the frame's top is made absolute too: 3000 - 4250 gives 1250,
  // and the picture's height 3000 - 4380 gives 1380.
  EXPECT_NEAR(top_of(p.Frame1), 1250, pixel());
  EXPECT_NEAR(top_of(p.Picture1), 120, pixel());
  p.set_outer_size(9455, 10000);
  EXPECT_NEAR(p.Picture1->width_twips(), p.outer_width() - 350, pixel());
  EXPECT_NEAR(top_of(p.Frame1), p.outer_height() - 4250, pixel());
  EXPECT_NEAR(left_of(p.Frame1), (p.outer_width() - 7095) / 2, pixel());
}

TEST_F(LayoutTest, AMouseClickOnTheGraphReadsTheCursor) {
  Grafici& g = grafici();
  g.show_window();
  g.set_outer_size(7440, 8340);
  const long before = redraws();
  const int middle = g.Picture1->width() / 2;
  QTest::mouseClick(g.Picture1, Qt::LeftButton, {}, QPoint(middle, 10));
  EXPECT_EQ(redraws() - before, 1);
  // The position is converted back from the whole pixel that was clicked, so the halving's
  // rounding does not count against the tight tolerance below.
  const double x = middle * g.Picture1->twips_per_pixel();
  const double w = g.Picture1->width_twips();
  // The plot leaves a tenth of the width free on the left and spans eight tenths, so a click in
  // the middle gives about 0.4 / 0.8 * 5000 = 2500.
  EXPECT_NEAR(store_.CursorTime, (x - 0.1 * w) / (0.8 * w) * 5000, 1e-6);
}

}  // namespace
}  // namespace tarvik::testing
