/*
 * Checks how the top of an axis is chosen and when it is changed. round_axis_top gives the next
 * value of the form 1, 2 or 5 times a power of ten, and fitted_axis_top gives a new top when the
 * peak no longer suits the present one, or nothing when the axis can stay. The last test joins the
 * two, so that an axis cannot jump again after it has been fitted.
 */
#include "core/auto_axis.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvik::testing {
namespace {

struct RoundCase {
  double peak;
  double top;
};

class RoundTop : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundTop, IsTheNextRoundNumberAtOrAboveThePeak) {
  // The tops are scaled by powers of ten, so a value such as 0.05 may differ in its last bits.
  EXPECT_DOUBLE_EQ(round_axis_top(GetParam().peak), GetParam().top);
}

// A peak that is already round keeps its value (100 stays 100), while the slightest excess moves
// to the next step (100.5 gives 200).
INSTANTIATE_TEST_SUITE_P(Peaks, RoundTop,
                         ::testing::Values(RoundCase{224, 500}, RoundCase{100, 100},
                                           RoundCase{100.5, 200}, RoundCase{1, 1},
                                           RoundCase{1.5, 2}, RoundCase{2.01, 5}, RoundCase{5, 5},
                                           RoundCase{6, 10}, RoundCase{0.03, 0.05},
                                           RoundCase{999.9, 1000}, RoundCase{12.7, 20}));

struct FitCase {
  double top;
  double peak;
  // Empty means that the axis stays as it is.
  std::optional<double> fitted;
};

class FittedTop : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedTop, MovesOnlyWhenThePeakLeavesTheBand) {
  EXPECT_EQ(fitted_axis_top(GetParam().top, GetParam().peak), GetParam().fitted);
}

// With a top of 100 the band reaches from 20 to 100, both included: 20 stays, 19 gives 20 and 224
// gives 500.
INSTANTIATE_TEST_SUITE_P(Axes, FittedTop,
                         ::testing::Values(FitCase{100, 224, 500}, FitCase{500, 224, std::nullopt},
                                           FitCase{100, 100, std::nullopt},
                                           FitCase{100, 20, std::nullopt}, FitCase{100, 19, 20},
                                           FitCase{30, 3.1, 5},
                                           // rejected: nothing to scale to
                                           FitCase{100, 0, std::nullopt},
                                           FitCase{100, -50, std::nullopt}));

// A fitted top is inside its own band, so a second look leaves it.
TEST_P(RoundTop, SettlesAfterOneFit) {
  // A fitted peak fills at least two fifths of its axis, the worst case being just above 2 on a
  // top of 5, and so stays clear of the lower edge at one fifth.
  EXPECT_EQ(fitted_axis_top(round_axis_top(GetParam().peak), GetParam().peak), std::nullopt);
}

}  // namespace
}  // namespace tarvik::testing
