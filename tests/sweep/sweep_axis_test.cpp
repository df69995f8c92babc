// The ranges of a sweep: the values each typed, and the ranges refused.

#include "sweep/sweep_axis.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// A typed range and the texts its points must carry, in order. An empty list means refusal, so a
// range that is accepted but has no points can't be written as a row.
struct AxisCase {
  const char* text;
  std::vector<std::string> texts;  // empty: refused
};

class SweepAxisCases : public testing::TestWithParam<AxisCase> {};

TEST_P(SweepAxisCases, TypesTheseTextsOrIsRefused) {
  const AxisCase& row = GetParam();
  if (row.texts.empty()) {
    // The refusal must be a RangeError; another exception type fails the row.
    EXPECT_THROW(parse_sweep_axis(row.text), RangeError);
    return;
  }
  const SweepAxis axis = parse_sweep_axis(row.text);
  std::vector<std::string> texts;
  // A sweep over one axis has one design per value, so the designs' texts are the axis's values.
  // Texts are compared instead of numbers because 0.1:0.3:3 must give "0.2" without the tail of a
  // floating-point sum.
  for (const Design& point : sweep_points({axis})) texts.push_back(*point.value(axis.key));
  EXPECT_EQ(texts, row.texts);
}

// Both ends are included: 300:340:5 has four gaps of 10. A range may run downwards, and a single
// point sits at the first end. A logarithmic one keeps a constant ratio, 10 for 10:1000:3, and may
// lie wholly below zero, but an end at zero or ends of opposite sign are refused. So are a count
// that is zero, negative or fractional, an end that isn't finite, an unknown scale word, a missing
// part, and keys that can't be swept.
INSTANTIATE_TEST_SUITE_P(
    Rows, SweepAxisCases,
    testing::Values(AxisCase{"turns=300:340:5", {"300", "310", "320", "330", "340"}},
                    AxisCase{"voltage=400:100:4", {"400", "300", "200", "100"}},
                    AxisCase{"turns=320:400:1", {"320"}},
                    AxisCase{"capacity-uf=10:1000:3:log", {"10", "100", "1000"}},
                    AxisCase{"start-position-mm=-100:-1:3:log", {"-100", "-10", "-1"}},
                    AxisCase{"timestep-us=0.1:0.3:3", {"0.1", "0.2", "0.3"}},
                    AxisCase{"turns=1:2:0", {}}, AxisCase{"turns=1:2:-3", {}},
                    AxisCase{"turns=1:2:2.5", {}}, AxisCase{"turns=inf:2:3", {}},
                    AxisCase{"turns=1:nan:3", {}}, AxisCase{"turns=0:10:3:log", {}},
                    AxisCase{"turns=-1:10:3:log", {}}, AxisCase{"turns=1:10:3:lin", {}},
                    AxisCase{"turns=1:10", {}}, AxisCase{"coils=1:10:3", {}},
                    AxisCase{"projectile=0:1:2", {}}, AxisCase{"model=0:1:2", {}},
                    AxisCase{"turns", {}}));

TEST(SweepPoints, EveryCombinationWithTheFirstAxisOutermost) {
  // Two turns by three voltages make six designs; the voltage runs through all its values before
  // the turns move on.
  const std::vector<Design> points =
      sweep_points({parse_sweep_axis("turns=1:2:2"), parse_sweep_axis("voltage=5:7:3")});
  std::vector<std::string> pairs;
  for (const Design& point : points) {
    pairs.push_back(*point.value("turns") + "/" + *point.value("voltage"));
  }
  EXPECT_EQ(pairs, (std::vector<std::string>{"1/5", "1/6", "1/7", "2/5", "2/6", "2/7"}));
}

// A grid as large as the window allows makes any point from its index alone, the first axis
// outermost.
TEST(SweepGrid, MakesEachPointFromItsIndex) {
  // Each axis steps by exactly 1, (1099 - 100) / 999 for the turns, so the expected texts below
  // can be worked out by hand from the index.
  const std::vector<SweepAxis> axes = {parse_sweep_axis("turns=100:1099:1000"),
                                       parse_sweep_axis("voltage=1:1000:1000")};
  const SweepGrid grid(axes);
  ASSERT_EQ(grid.size(), 1000000u);
  struct Row {
    std::size_t index;
    const char* turns;
    const char* voltage;
  };
  // The index divided by 1000 picks the turns and the remainder the voltage: 123456 gives 123 and
  // 456, hence 100 + 123 = 223 and 1 + 456 = 457. Rows 999 and 1000 straddle the first carry from
  // the inner axis to the outer one.
  for (const Row& row : {Row{0, "100", "1"}, Row{999, "100", "1000"}, Row{1000, "101", "1"},
                         Row{123456, "223", "457"}, Row{999999, "1099", "1000"}}) {
    const Design point = grid.point(row.index);
    EXPECT_EQ(*point.value("turns"), row.turns) << row.index;
    EXPECT_EQ(*point.value("voltage"), row.voltage) << row.index;
    // A point holds just the swept fields, not a full design.
    EXPECT_EQ(point.values.size(), 2u);
  }
}

// The bounds are read only where the range is accepted; refused rows fill them with zeros.
struct VaryCase {
  const char* text;
  bool accepted;
  double low, high;
};

class VaryRangeCases : public testing::TestWithParam<VaryCase> {};

TEST_P(VaryRangeCases, BoundsOrRefused) {
  const VaryCase& row = GetParam();
  if (!row.accepted) {
    EXPECT_THROW(parse_vary_range(row.text), RangeError);
    return;
  }
  const VaryRange range = parse_vary_range(row.text);
  EXPECT_EQ(range.low, row.low);
  EXPECT_EQ(range.high, row.high);
}

// Unlike a sweep's axis, this range has no number of points, so a third part is refused, and it
// may not run downwards. A low end below zero is taken. The key counts too: "graph" is refused
// although its numbers are sound.
INSTANTIATE_TEST_SUITE_P(Rows, VaryRangeCases,
                         testing::Values(VaryCase{"turns=100:600", true, 100, 600},
                                         VaryCase{"voltage=-5:5", true, -5, 5},
                                         VaryCase{"turns=600:100", false, 0, 0},
                                         VaryCase{"turns=1:2:3", false, 0, 0},
                                         VaryCase{"turns=a:2", false, 0, 0},
                                         VaryCase{"graph=1:2", false, 0, 0}));

}  // namespace
}  // namespace tarvik
