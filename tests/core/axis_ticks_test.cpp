/*
 * Checks the tick positions that axis_ticks gives for a range, a linear or logarithmic scale and
 * the largest number of ticks allowed. The table fixes the exact values, including reversed,
 * negative, empty and infinite ranges, and a separate test covers values so large that small steps
 * get lost in rounding.
 */
#include "core/axis_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarvik {
namespace {

struct TickCase {
  const char* name;
  double low, high;
  bool log;
  // The upper limit for the number of ticks; the step grows until they fit.
  int most;
  std::vector<double> ticks;
};

class AxisTicks : public testing::TestWithParam<TickCase> {};

TEST_P(AxisTicks, AreRoundValuesInsideTheRange) {
  const TickCase& row = GetParam();
  // The vectors are compared exactly, so a tick must be the same double as its literal: 3 * 0.2
  // gives 0.6000000000000001 and would not match 0.6.
  EXPECT_EQ(axis_ticks(row.low, row.high, row.log, row.most), row.ticks);
}

// From 160 to 480 a step of 20 would give 17 ticks, over the limit of 8, so 50 is used and gives
// 6. On a log axis from 1 to 1e6 the multiples 1, 2 and 5 would give 19 ticks, so a limit of 7
// leaves the decades and a limit of 4 every second one. Log ranges that are short or pass through
// zero get evenly spaced ticks.
INSTANTIATE_TEST_SUITE_P(
    Rows, AxisTicks,
    testing::Values(
        TickCase{"turns", 160, 480, false, 8, {200, 250, 300, 350, 400, 450}},
        TickCase{"tenths", 0, 1, false, 6, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        TickCase{"reversed", 1, 0, false, 6, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        TickCase{"negative", -7.5, 2.5, false, 5, {-6, -4, -2, 0, 2}},
        TickCase{"decades", 10, 1000, true, 8, {10, 20, 50, 100, 200, 500, 1000}},
        TickCase{"decades only", 1, 1e6, true, 7, {1, 10, 100, 1000, 1e4, 1e5, 1e6}},
        TickCase{"every other decade", 1, 1e6, true, 4, {1, 100, 1e4, 1e6}},
        TickCase{"every multiple",
                 0.01,
                 0.1,
                 true,
                 10,
                 {0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1}},
        TickCase{"negative decades", -1000, -10, true, 8, {-1000, -500, -200, -100, -50, -20, -10}},
        TickCase{"short log range", 300, 400, true, 6, {300, 320, 340, 360, 380, 400}},
        TickCase{"log through zero", -5, 5, true, 3, {-5, 0, 5}},
        TickCase{"one value", 5, 5, false, 6, {5}},
        TickCase{"not finite", 0, INFINITY, false, 6, {}}),
    [](const auto& row) {
      // Test names may not contain spaces, so they are replaced by underscores.
      std::string name = row.param.name;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

// Far from zero the steps are small against the values; the ticks still end.
TEST(AxisTicks, FarFromZeroStayWithinTheMost) {
  // Doubles near 1e16 lie 2 apart, so adding 1 leaves the value unchanged, and a loop that counts
  // up in such steps would not reach the end.
  const std::vector<double> ticks = axis_ticks(1e16, 1e16 + 64, false, 5);
  EXPECT_LE(ticks.size(), 5u);
  EXPECT_FALSE(ticks.empty());
  for (double tick : ticks) {
    EXPECT_GE(tick, 1e16);
    EXPECT_LE(tick, 1e16 + 64);
  }
}

}  // namespace
}  // namespace tarvik
