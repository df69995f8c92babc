// Where a B-H curve's H stops rising: the first point not above its predecessor, whatever
// follows it, and none for a curve that rises throughout.

#include "core/curve_rise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarvik {
namespace {

// A curve rising by 10 A/m a point, with `changes` written over it.
CurveArray rising_with(std::initializer_list<std::pair<int, double>> changes) {
  CurveArray h{};
  for (std::size_t i = 0; i < h.size(); ++i) h[i] = 10.0 * static_cast<double>(i);
  // The pairs go over the finished line, so {12, 50} puts 50 where 120 stood, right after the 110
  // of point 11.
  for (const auto& [point, value] : changes) h[static_cast<std::size_t>(point)] = value;
  return h;
}

struct FallRow {
  const char* name;
  CurveArray h;
  int point;  // -1: rises throughout
};

class CurveRise : public ::testing::TestWithParam<FallRow> {};

TEST_P(CurveRise, FindsTheFirstPointNotAboveItsPredecessor) {
  const FallRow& row = GetParam();
  const std::optional<CurveFall> fall = h_not_rising(row.h);
  // A row that rises throughout must give an empty result, and the test ends here because a point
  // of -1 has no entry to compare.
  if (row.point < 0) {
    EXPECT_FALSE(fall);
    return;
  }
  ASSERT_TRUE(fall);
  EXPECT_EQ(fall->point, row.point);
  const auto i = static_cast<std::size_t>(row.point);
  // A NaN is unequal even to itself, so the value is compared only where it is a number; the point
  // and the value before it are checked in either case.
  if (!std::isnan(row.h[i])) {
    EXPECT_EQ(fall->h, row.h[i]);
  }
  EXPECT_EQ(fall->previous, row.h[i - 1]);
}

// A repeated value counts as a fall (60 at point 7 after 60 at point 6), and so does a NaN, for
// which no comparison holds. Where several points fail, the first is expected: zeros at 30, 31 and
// 38 give 30, where 0 follows 290.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveRise,
    ::testing::Values(FallRow{"Rising", rising_with({}), -1},
                      FallRow{"NegativeStartRising", rising_with({{0, -5}}), -1},
                      FallRow{"Falls", rising_with({{12, 50}}), 12},
                      FallRow{"Repeats", rising_with({{7, 60}}), 7},
                      FallRow{"FallsTwiceFirstCounts", rising_with({{5, 0}, {20, 0}}), 5},
                      FallRow{"RestLeftAtZero", rising_with({{30, 0}, {31, 0}, {38, 0}}), 30},
                      FallRow{"LastPoint", rising_with({{38, 1}}), 38},
                      FallRow{"NotANumber", rising_with({{3, NAN}}), 3}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CurveRiseTexts, NameThePointAndBothValues) {
  const CurveFall fall{12, 500, 600.5};
  EXPECT_EQ(curve_fall_text(fall), "H does not rise at point 12 (500 A/m after 600.5 A/m)");
  EXPECT_EQ(curve_fall_cause(fall).find("Likely cause: "), 0u);
  EXPECT_NE(curve_fall_cause(fall).find(curve_fall_text(fall)), std::string::npos);
  EXPECT_NE(curve_fall_warning(fall).find(curve_fall_text(fall)), std::string::npos);
}

TEST(CurveRiseTexts, CellsReadByTheLeadingNumber) {
  CurveTexts cells;
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = {std::to_string(i) + "abc", "1"};
  cells[4].h = "";
  // Cell 3 holds "3abc" and reads as 3, the emptied cell 4 reads as 0, so the curve first fails to
  // rise at point 4.
  const CurveArray h = curve_h_values(cells);
  EXPECT_EQ(h[3], 3);
  EXPECT_EQ(h[4], 0);
  EXPECT_EQ(h[38], 38);
  EXPECT_EQ(h_not_rising(h)->point, 4);
}

}  // namespace
}  // namespace tarvik
