/*
 * Each graph window is shown and grown, its native minimum size is compared with what
 * graph_minimum_size computes, and the window is then resized to that minimum. There the settings
 * frame and its controls must fit and the picture must keep a usable height. A last, narrower
 * resize shows that the width limit is not larger than needed.
 */
#include <gtest/gtest.h>

#include <QWindow>

#include "settings/graph_layout.h"
#include "settings_fixture.h"
#include "toolkit/twips.h"

namespace tarvik::testing {
namespace {

enum class GraphWindow { circuit, projectile };

struct MinimumCase {
  const char* name;
  GraphWindow window;
  // Twips taken off the window's outer height to get the picture's height: with 2200, an outer
  // height of 9000 leaves 6800.
  double picture_height_margin;
};

class GraphMinimum : public ShownWindowsTest, public ::testing::WithParamInterface<MinimumCase> {
 protected:
  void SetUp() override { started(); }
  toolkit::Window& window() {
    if (GetParam().window == GraphWindow::circuit) return grafici();
    return projectile();
  }
  QWidget& frame() {
    if (GetParam().window == GraphWindow::circuit) return *grafici().Frame1;
    return *projectile().Frame1;
  }
  QWidget& picture() {
    if (GetParam().window == GraphWindow::circuit) return *grafici().Picture1;
    return *projectile().Picture1;
  }
};

TEST_P(GraphMinimum, KeepsTheSettingsFrameWhollyVisibleAndTheGraphUsable) {
  toolkit::Window& w = window();
  w.show_window();
  // The designed size has to be read before the window is enlarged, as it is compared with the
  // minimum further down.
  const double designed_width = w.outer_width();
  const double designed_height = w.outer_height();
  w.set_outer_size(9000, 9000);
  ASSERT_NE(w.windowHandle(), nullptr);
  const QSize least = w.windowHandle()->minimumSize();
  EXPECT_EQ(least, graph_minimum_size(w, 7095, {GetParam().picture_height_margin, 0, false}));
  // The designed size itself is allowed.
  EXPECT_LE(least.width(), toolkit::twips_to_pixels(designed_width) - 8);
  EXPECT_LE(least.height(), toolkit::twips_to_pixels(designed_height));
  w.resize(least);
  const QRect client = w.client()->rect();
  const QRect settings = frame().geometry();
  EXPECT_GE(settings.left(), 0);
  EXPECT_LE(settings.right(), client.right());
  EXPECT_GE(settings.top(), 0);
  // The designed rule lets the frame's lower border reach under the window's edge; every
  // control inside it is wholly visible.
  for (const QWidget* control : frame().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect placed(control->mapTo(w.client(), QPoint(0, 0)), control->size());
    EXPECT_TRUE(client.contains(placed)) << control->metaObject()->className();
  }
  EXPECT_GE(toolkit::pixels_to_twips(picture().height()), kLeastGraphHeight - 15);
  // The picture ends 10 twips above the frame, less than a pixel, so rounding to whole pixels may
  // make them touch or overlap slightly.
  EXPECT_LE(picture().geometry().bottom(), frame().geometry().top() + 2);
  // rejected: narrower still, the frame would reach past the client area's right edge
  const QSize narrower(least.width() - toolkit::twips_to_pixels(240), least.height());
  // The frame is centred, so taking 240 twips off the width moves it left by only 120 and its
  // right edge passes the client area's.
  w.resize(narrower);
  EXPECT_GT(frame().geometry().right(), w.client()->rect().right());
}

// The name of each row becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Windows, GraphMinimum,
    ::testing::Values(MinimumCase{"Simulation", GraphWindow::circuit, 2200},
                      MinimumCase{"Projectile", GraphWindow::projectile, 4380}),
    [](const ::testing::TestParamInfo<MinimumCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tarvik::testing
