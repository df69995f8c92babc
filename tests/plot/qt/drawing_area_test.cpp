/*
 * Draws through a DrawingArea's surface, which works in twips, then reads the result back as a
 * QImage, which works in pixels; twips_per_pixel() converts between the two. Most checks compare
 * single pixels or lit columns with what the strokes should leave, so they hold at whatever
 * resolution the platform reports. Areas stay hidden unless a picture size case shows them. Text
 * is checked through its measured width and height rather than its pixels. The check of stopped
 * painting runs in a child process, because the stop cannot be undone and would spoil the tests
 * that follow.
 */
#include "plot/qt/drawing_area.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "plot/qt/picture_export.h"
#include "toolkit/showing.h"

namespace tarvik {
namespace {

class DesignSizeArea : public ::testing::Test {
 protected:
  // Each test gets its own area, set to this size before the body runs and never shown by the
  // fixture.
  void SetUp() override { area.set_size_twips(7095, 6015); }
  DrawingArea area;
};

TEST_F(DesignSizeArea, HiddenAreaHasTheSizeInTwips) {
  EXPECT_FALSE(area.isVisible());
  const double per_px = area.twips_per_pixel();
  // The size in twips is rounded to whole pixels, so the surface may differ from the request by up
  // to one pixel's worth of twips.
  EXPECT_NEAR(area.surface().width(), 7095, per_px);
  EXPECT_NEAR(area.surface().height(), 6015, per_px);
  EXPECT_NEAR(area.width(), 7095 / per_px, 1);
}

TEST_F(DesignSizeArea, DrawsOnBlackInTheChosenColour) {
  DrawingSurface& s = area.surface();
  s.clear();
  s.set_colour(colours::kRed);
  const float y = s.height() / 2;
  s.line(0, y, s.width(), y);
  s.set_colour(colours::kCyan);
  s.set_text_position(100, 100);
  s.print_line("CURRENT");
  const QImage picture = area.picture();
  // Twips divided by twips per pixel give the pixel row; the cast drops the fraction, which picks
  // the row containing y.
  const int row = static_cast<int>(y / area.twips_per_pixel());
  EXPECT_EQ(picture.pixelColor(picture.width() / 2, row), QColor(255, 0, 0));
  // Twenty rows below the line nothing has been drawn, since the text starts only 100 twips from
  // the top; this shows the background and that the line stays thin.
  EXPECT_EQ(picture.pixelColor(picture.width() / 2, row + 20), QColor(0, 0, 0));
  EXPECT_GT(s.text_width("CURRENT"), s.text_width("C"));
  EXPECT_GT(s.line_height(), 0);
  // print_line moves the text position down by one line height, so successive calls stack without
  // setting the position again.
  EXPECT_FLOAT_EQ(s.text_y(), 100 + s.line_height());
}

// The graphs' blue shows lighter on the black screen; a dashed line leaves gaps; a smaller
// font measures narrower and lower.
TEST_F(DesignSizeArea, ScreenBlueDashesAndFontSize) {
  DrawingSurface& s = area.surface();
  s.clear();
  s.set_colour(colours::kBlue);
  const float y = s.height() / 2;
  s.line(0, y, s.width(), y);
  s.set_line_style(LineStyle::dashed);
  const float y2 = s.height() / 4;
  s.line(0, y2, s.width(), y2);
  const QImage picture = area.picture();
  // The surface is given kBlue, but the pixel must hold kScreenBlue: the substitution happens
  // while drawing, and a caller goes on naming the plain graph colour.
  const QColor shown(red_of(colours::kScreenBlue), green_of(colours::kScreenBlue),
                     blue_of(colours::kScreenBlue));
  const int row = static_cast<int>(y / area.twips_per_pixel());
  EXPECT_EQ(picture.pixelColor(picture.width() / 2, row), shown);
  const int dashed_row = static_cast<int>(y2 / area.twips_per_pixel());
  int lit = 0;
  for (int x = 0; x < picture.width(); ++x) lit += picture.pixel(x, dashed_row) != qRgb(0, 0, 0);
  // The bounds leave the dash pattern free while ruling out a missing line and a solid one. For a
  // picture 473 pixels wide, the lit count must lie above 157 and below 426.
  EXPECT_GT(lit, picture.width() / 3);
  EXPECT_LT(lit, picture.width() - picture.width() / 10);

  const float full_width = s.text_width("Peak force=");
  const float full_height = s.line_height();
  s.set_font_size(kSmallestFontPoints);
  EXPECT_FLOAT_EQ(s.font_size(), kSmallestFontPoints);
  // The smallest size is 6 points against 9.75 for the graph font, a ratio of about 0.62. The
  // limit of 0.75 leaves room for hinting and for rounding to whole pixels.
  EXPECT_LT(s.text_width("Peak force="), 0.75f * full_width);
  EXPECT_LT(s.line_height(), 0.75f * full_height);
  // Besides blanking the picture, clear() puts the font back to the graph size, so a smaller font
  // set for one drawing does not carry over into the next.
  s.clear();
  EXPECT_FLOAT_EQ(s.font_size(), kGraphFontPoints);
  EXPECT_FLOAT_EQ(s.text_width("Peak force="), full_width);
}

TEST_F(DesignSizeArea, ClearPaintsEverythingBlack) {
  DrawingSurface& s = area.surface();
  s.set_colour(colours::kWhite);
  // Puts ink on the picture first; without it the check below could pass on an area that was black
  // from the start.
  s.circle(2000, 2000, 500);
  s.clear();
  const QImage picture = area.picture();
  // Sampling every seventh pixel both ways keeps the loop short, and ASSERT stops at the first lit
  // one instead of reporting hundreds.
  for (int y = 0; y < picture.height(); y += 7) {
    for (int x = 0; x < picture.width(); x += 7) {
      ASSERT_EQ(picture.pixel(x, y), qRgb(0, 0, 0));
    }
  }
}

TEST_F(DesignSizeArea, FarCoordinatesDrawTheVisiblePart) {
  DrawingSurface& s = area.surface();
  s.clear();
  s.set_colour(colours::kGreen);
  // Starts inside the picture and ends far below it, so the stroke has to reach the last row,
  // which is the pixel read below. Dropping the whole line because one end is out of range would
  // fail here.
  s.line(3000, 3000, 3000, 1e7f);
  s.line(-1e7f, -1e7f, -1e7f + 1, 1e7f);  // entirely outside
  const QImage picture = area.picture();
  const int column = static_cast<int>(3000 / area.twips_per_pixel());
  EXPECT_EQ(picture.pixelColor(column, picture.height() - 1), QColor(0, 255, 0));
}

struct ClickCase {
  Qt::MouseButton button;
  Qt::KeyboardModifiers modifiers;
  int expected_button, expected_shift;
};

class Clicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(Clicks, ReportButtonShiftAndTwips) {
  const auto& c = GetParam();
  DrawingArea area;
  area.set_size_twips(7095, 6015);
  // No expected value is -1, so a handler that is never called fails the test rather than matching
  // by chance.
  int button = -1, shift = -1;
  double x = 0, y = 0;
  area.set_mouse_handler([&](int b, int s, double px, double py) {
    button = b;
    shift = s;
    x = px;
    y = py;
  });
  QTest::mousePress(&area, c.button, c.modifiers, QPoint(200, 120));
  EXPECT_EQ(button, c.expected_button);
  EXPECT_EQ(shift, c.expected_shift);
  // The handler receives twips although the press is given in pixels; the exact comparison demands
  // a plain multiplication, with no rounding on the way.
  EXPECT_DOUBLE_EQ(x, 200 * area.twips_per_pixel());
  EXPECT_DOUBLE_EQ(y, 120 * area.twips_per_pixel());
}

// Buttons are reported as 1 for left, 2 for right and 4 for middle. Modifiers add up as bits:
// Shift alone gives 1, Ctrl with Alt gives 6.
INSTANTIATE_TEST_SUITE_P(Buttons, Clicks,
                         ::testing::Values(ClickCase{Qt::LeftButton, Qt::NoModifier, 1, 0},
                                           ClickCase{Qt::RightButton, Qt::ShiftModifier, 2, 1},
                                           ClickCase{Qt::MiddleButton,
                                                     Qt::ControlModifier | Qt::AltModifier, 4, 6}));

// The topmost and bottommost lit row of every column (height and -1 when none is lit).
std::vector<std::pair<int, int>> column_extents(const QImage& picture) {
  std::vector<std::pair<int, int>> extents;
  for (int x = 0; x < picture.width(); ++x) {
    // The starting values mark an unlit column and are neutral in the min and max taken by
    // expect_extents_reached, so a dark neighbour never widens an extent.
    int top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
      if (picture.pixel(x, y) != qRgb(0, 0, 0)) {
        top = std::min(top, y);
        bottom = y;
      }
    }
    extents.emplace_back(top, bottom);
  }
  return extents;
}

// Every column's extent in `a` is reached in `b` within one column: the painter places a
// sub-pixel segment by rounding, so a peak may move to the neighbouring column, but none is
// lost.
void expect_extents_reached(const std::vector<std::pair<int, int>>& a,
                            const std::vector<std::pair<int, int>>& b) {
  // The first and last columns are skipped because they lack a neighbour on one side. Writing x +
  // 1 < a.size() also avoids unsigned wrap-around on an empty vector. Both vectors must have the
  // same length, since b is indexed by positions in a.
  for (std::size_t x = 1; x + 1 < a.size(); ++x) {
    const int top = std::min({b[x - 1].first, b[x].first, b[x + 1].first});
    const int bottom = std::max({b[x - 1].second, b[x].second, b[x + 1].second});
    // One row of slack either way absorbs the rounding of y, besides the one column allowed for x.
    EXPECT_LE(top, a[x].first + 1) << x;
    EXPECT_GE(bottom, a[x].second - 1) << x;
  }
}

// Spreads 500000 segments over 600 pixels, about 833 to a column, and compares the area's picture
// with one polyline drawn directly by QPainter through the same points.
TEST(DenseTraces, MergedColumnsLookLikeEverySegmentDrawn) {
  DrawingArea area;
  area.resize(640, 300);
  DrawingSurface& s = area.surface();
  s.clear();
  const double per_px = area.twips_per_pixel();
  const int steps = 500000;
  std::vector<QPointF> every_point;
  const auto y_of = [](int k) {
    // y grows downwards, so -140 is an upward spike. It lasts a single step, which makes it easy
    // to lose if a column keeps only some of its points.
    return 150 + 100 * std::sin(k * 0.0003) * std::cos(k * 0.0171) + (k == 312345 ? -140 : 0);
  };
  every_point.emplace_back(20, y_of(0));
  for (int k = 1; k <= steps; ++k) {
    const double x0 = 20 + 600.0 * (k - 1) / steps, x1 = 20 + 600.0 * k / steps;
    // Setting the same colour again before each segment is part of the load: it must not disturb
    // the trace being built up.
    s.set_colour(colours::kRed);
    s.line(static_cast<float>(x0 * per_px), static_cast<float>(y_of(k - 1) * per_px),
           static_cast<float>(x1 * per_px), static_cast<float>(y_of(k) * per_px));
    // The reference takes the same trip through single-precision twips and back, so both pictures
    // start from equally rounded coordinates and differ only in how they are drawn.
    every_point.emplace_back(static_cast<float>(x1 * per_px) / per_px,
                             static_cast<float>(y_of(k) * per_px) / per_px);
  }
  // Read straight after the last segment, so strokes still held back at that moment have to be in
  // the picture already.
  const QImage merged = area.picture();
  QImage reference(merged.size(), QImage::Format_RGB32);
  reference.fill(Qt::black);
  {
    // The inner block ends the painter before the reference image is read.
    QPainter p(&reference);
    // A pen of width 0 is cosmetic: one pixel wide whatever the transformation.
    p.setPen(QPen(Qt::red, 0));
    p.drawPolyline(every_point.data(), static_cast<int>(every_point.size()));
  }
  const auto a = column_extents(merged);
  const auto b = column_extents(reference);
  // This direction shows that the merged picture adds nothing beyond the reference, the next one
  // that it loses nothing from it.
  expect_extents_reached(a, b);
  expect_extents_reached(b, a);
  // the one-step spike reaches 140 px above the trace
  const int spike_column = static_cast<int>(20 + 600.0 * 312345 / steps);
  // The spike falls in column 20 + 374.8, that is 394. The trace there runs near row 102, so the
  // spike would end near row -38 and is cut at the top edge; without it the column would start
  // close to row 98, far below the limit of 20.
  EXPECT_LE(a[static_cast<std::size_t>(spike_column)].first,
            b[static_cast<std::size_t>(spike_column)].first + 1);
  EXPECT_LT(a[static_cast<std::size_t>(spike_column)].first, 20);
}

// However large the area, its picture is no larger than the screen showing it, or than the
// fixed limit while it is hidden; drawing and painting keep to the part the picture covers.
struct PictureSizeCase {
  QSize area;
  bool shown;
};

class PictureSize : public ::testing::TestWithParam<PictureSizeCase> {};

TEST_P(PictureSize, StaysWithinWhatCanBeShown) {
  const PictureSizeCase& c = GetParam();
  DrawingArea area;
  if (c.shown) area.show();
  area.resize(c.area);
  const QSize limit = c.shown ? area.screen()->size() : DrawingArea::kOffScreenLimit;
  // boundedTo takes the smaller value for width and height separately, so a wide, low area is cut
  // in width and keeps its height.
  const QSize expected = c.area.boundedTo(limit);
  DrawingSurface& s = area.surface();
  // The surface still reports the full area even where the picture is smaller, so a graph's layout
  // does not depend on the limit.
  EXPECT_NEAR(s.width(), c.area.width() * area.twips_per_pixel(), 1);
  s.clear();
  s.set_colour(colours::kWhite);
  const float per_px = static_cast<float>(area.twips_per_pixel());
  s.line(0, 10 * per_px, s.width(), 10 * per_px);
  const QImage picture = area.picture();
  // Stops here on a wrong size, because the pixel reads below rely on it.
  ASSERT_EQ(picture.size(), expected);
  EXPECT_EQ(picture.pixelColor(expected.width() - 1, 10), QColor(255, 255, 255));
  if (c.shown) {
    const QImage painted = area.grab().toImage();
    EXPECT_EQ(painted.pixelColor(expected.width() - 1, 10), QColor(255, 255, 255));
    // Past the picture's right edge the widget paints black. When the picture covers the whole
    // width this is the same pixel as above, and the line makes it white.
    EXPECT_EQ(painted.pixelColor(c.area.width() - 1, 10),
              c.area.width() > expected.width() ? QColor(0, 0, 0) : QColor(255, 255, 255));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, PictureSize,
    ::testing::Values(PictureSizeCase{{473, 401}, false}, PictureSizeCase{{9000, 300}, false},
                      PictureSizeCase{{300, 9000}, false}, PictureSizeCase{{5000, 5000}, false},
                      PictureSizeCase{{473, 401}, true}, PictureSizeCase{{3000, 200}, true},
                      PictureSizeCase{{200, 3000}, true}));

TEST(Export, PngAndPdfByEnding) {
  DrawingArea area;
  area.set_size_twips(7095, 6015);
  area.surface().clear();
  area.surface().set_colour(colours::kWhite);
  area.surface().line(0, 0, 7000, 6000);
  QTemporaryDir dir;
  const QString png = dir.filePath("graph.png");
  // The capital ending checks that the format is chosen without regard to case.
  const QString pdf = dir.filePath("graph.PDF");
  ASSERT_TRUE(export_picture(area.picture(), area.width_twips(), area.height_twips(), png));
  ASSERT_TRUE(export_picture(area.picture(), area.width_twips(), area.height_twips(), pdf));
  EXPECT_EQ(QImage(png).size(), area.size());
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(4) == "%PDF");
  // An unsupported ending and a folder that does not exist both come back as false, not as an
  // exception.
  EXPECT_FALSE(export_picture(area.picture(), 7095, 6015, dir.filePath("graph.bmp")));
  EXPECT_FALSE(export_picture(area.picture(), 7095, 6015, "/nonexistent/dir/graph.png"));
}

// Once painting stops (in a process of its own: it lasts for the process), text measures as
// before, on areas that exist and on new ones, and nothing drawn changes the picture.
struct StoppedPaintingCase {
  const char* text;
  float points;
};

class StoppedPainting : public testing::TestWithParam<StoppedPaintingCase> {};

struct Measures {
  float width;
  float line_height;
  // Compares the floats exactly: measuring without painting has to give identical values, not
  // close ones.
  bool operator==(const Measures&) const = default;
};

// Leaves the area at the row's font size, and sets it anew on each call, so a clear() in between
// does not affect the result.
Measures measures_of(DrawingArea& area, const StoppedPaintingCase& row) {
  DrawingSurface& s = area.surface();
  s.set_font_size(row.points);
  return {s.text_width(row.text), s.line_height()};
}

// Meant for a child process, since stop_showing() lasts until the process ends. `painted` must
// have been measured before the stop.
bool draws_nothing_and_measures_alike(DrawingArea& area, const StoppedPaintingCase& row,
                                      const Measures& painted) {
  // A deep copy taken before the stop, so the comparison at the end is between two separate
  // buffers.
  const QImage before = area.picture().copy();
  toolkit::stop_showing();
  // Created after the stop, so it has never been painted on and still has to measure text
  // correctly.
  DrawingArea fresh;
  fresh.set_size_twips(7095, 6015);
  DrawingSurface& s = area.surface();
  s.clear();
  s.set_colour(colours::kWhite);
  s.line(0, 0, s.width(), s.height());
  s.circle(2000, 2000, 500);
  s.set_text_position(100, 100);
  s.print_line(row.text);
  return area.picture() == before && measures_of(area, row) == painted &&
         measures_of(fresh, row) == painted;
}

TEST_P(StoppedPainting, MeasuresTextAsBeforeAndLeavesThePicture) {
  const StoppedPaintingCase& row = GetParam();
  DrawingArea area;
  area.set_size_twips(7095, 6015);
  area.surface().set_colour(colours::kRed);
  area.surface().line(0, 3000, 7095, 3000);
  const Measures painted = measures_of(area, row);
  // The statement runs in a child process, and the result travels back as its exit code: 0 when
  // everything matched, 1 otherwise.
  EXPECT_EXIT(std::exit(draws_nothing_and_measures_alike(area, row, painted) ? 0 : 1),
              testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Texts, StoppedPainting,
                         testing::Values(StoppedPaintingCase{"I = 123.4 A", kGraphFontPoints},
                                         StoppedPaintingCase{"Speed (m/s)", kSmallestFontPoints},
                                         StoppedPaintingCase{"", kGraphFontPoints}));

// Widths are kept per font size and text: each equals the width measured afresh on a picture
// of the same resolution, whatever was measured before it.
struct KeptWidthCase {
  const char* text;
  float points;
};

class KeptWidths : public testing::TestWithParam<KeptWidthCase> {};

TEST_P(KeptWidths, EqualAFreshMeasure) {
  const KeptWidthCase& row = GetParam();
  DrawingArea area;
  area.set_size_twips(7095, 6015);
  QImage picture(10, 10, QImage::Format_RGB32);
  // A size in points turns into pixels through the device's resolution, so the small picture must
  // share the area's for the widths to be comparable.
  picture.setDotsPerMeterX(area.picture().dotsPerMeterX());
  picture.setDotsPerMeterY(area.picture().dotsPerMeterY());
  PainterCanvas fresh(Qt::black, 0);
  fresh.set_device(&picture);
  fresh.set_font_size(row.points);
  DrawingSurface& s = area.surface();
  // Measures the text at other sizes in between and returns to the row's size, so a width kept
  // under the wrong size would surface. For 8 points the order is 9.75, 8, 6, 8, and the font is
  // left at the size compared below.
  for (const float points : {kGraphFontPoints, row.points, kSmallestFontPoints, row.points}) {
    s.set_font_size(points);
    s.text_width(row.text);
  }
  EXPECT_EQ(s.text_width(row.text), fresh.text_width(row.text));
  fresh.set_device(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Texts, KeptWidths,
                         testing::Values(KeptWidthCase{"I = 123.4 A", kGraphFontPoints},
                                         KeptWidthCase{"I = 123.4 A", 8.0f},
                                         KeptWidthCase{"Speed (m/s)", kSmallestFontPoints},
                                         KeptWidthCase{"", 7.5f}));

}  // namespace
}  // namespace tarvik
