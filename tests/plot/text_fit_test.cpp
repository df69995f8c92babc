#include "plot/text_fit.h"

#include <gtest/gtest.h>

#include "recording_surface.h"

namespace tarvik {
namespace {

// On a recording surface a character is 100 twips wide at the full size, 61.5 at 6 pt.
struct FitCase {
  const char* text;
  double x, left, right;
  double expected_x;
  float expected_size;
};

class FitLine : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitLine, ShrinksBeforeItMoves) {
  const FitCase& c = GetParam();
  RecordingSurface s;
  const FittedLine fitted = fit_line(s, c.text, c.x, c.left, c.right);
  EXPECT_NEAR(fitted.x, c.expected_x, 1e-3);  // the surface measures in single precision
  EXPECT_FLOAT_EQ(fitted.font_size, c.expected_size);
  EXPECT_FLOAT_EQ(s.font_size(), c.expected_size);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FitLine,
    ::testing::Values(
        // fits at the full size: stays
        FitCase{"0123456789", 1000, 0, 2000, 1000, kGraphFontPoints},
        FitCase{"0123456789", 1000, 0, 2000.5, 1000, kGraphFontPoints},
        // 10 characters into 900 twips: 9 pt (923 twips) is too wide, 8.75 pt fits
        FitCase{"0123456789", 1000, 0, 1900, 1000, 8.75f},
        // too wide even at 6 pt (615 twips into 500): moved left, at 6 pt
        FitCase{"0123456789", 1000, 0, 1500, 1500 - 1000 * 6 / 9.75, kSmallestFontPoints},
        // and never further left than `left`, where the rest is cut
        FitCase{"0123456789", 1000, 1200, 1500, 1200, kSmallestFontPoints}));

TEST(TextBoxes, OverlapOnlyWhenTheyShareMoreThanAnEdge) {
  const TextBox a{0, 0, 100, 100};
  EXPECT_TRUE(overlap(a, {50, 50, 100, 100}));
  EXPECT_TRUE(overlap(a, {10, 10, 10, 10}));
  EXPECT_FALSE(overlap(a, {100, 0, 100, 100}));  // side by side
  EXPECT_FALSE(overlap(a, {0, 100, 100, 100}));  // one below the other
  EXPECT_FALSE(overlap(a, {200, 200, 10, 10}));
}

TEST(TextBoxes, InkLeavesOutTheBlanks) {
  RecordingSurface s;
  const TextBox full = text_box(s, 1000, 50, " 270 ");
  EXPECT_DOUBLE_EQ(full.x, 1000);
  EXPECT_DOUBLE_EQ(full.width, 500);
  EXPECT_DOUBLE_EQ(full.height, RecordingSurface::kLineHeight);
  const TextBox ink = ink_box(s, 1000, 50, " 270 ");
  EXPECT_DOUBLE_EQ(ink.x, 1100);
  EXPECT_DOUBLE_EQ(ink.width, 300);
  EXPECT_DOUBLE_EQ(ink_box(s, 1000, 50, "  ").width, 0);
}

TEST(TextBoxes, RoomLiesBetweenTheAxesAboveTheTimeAxis) {
  RecordingSurface s(10000, 6000);
  const TextRoom room = between_the_axes(s);
  EXPECT_DOUBLE_EQ(room.left, 1050);
  EXPECT_DOUBLE_EQ(room.right, 8950);
  EXPECT_DOUBLE_EQ(room.bottom, 5400);
}

TEST(TextBoxes, PrintAtReturnsToTheFullSize) {
  RecordingSurface s;
  print_at(s, 10, 20, 7.5f, "abc");
  ASSERT_EQ(s.texts().size(), 1u);
  EXPECT_FLOAT_EQ(s.texts()[0].font_size, 7.5f);
  EXPECT_FLOAT_EQ(s.texts()[0].width, 300 * 7.5f / kGraphFontPoints);
  EXPECT_FLOAT_EQ(s.font_size(), kGraphFontPoints);
}

}  // namespace
}  // namespace tarvik
