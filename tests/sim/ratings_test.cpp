// The ratings' warnings: a rating passed in magnitude, and only then, gives its line, with
// the run's figure rounded up to 0.1 and the rating in full.

#include "sim/ratings.h"

#include <gtest/gtest.h>

#include "sim/run_simulation.h"

namespace tarvik {
namespace {

// The ratings are text, turned into numbers by rating_value; warnings holds the expected lines in
// order and is empty where none is due.
struct WarningCase {
  const char* name;
  double peak_current;       // A
  double peak_bank_voltage;  // V
  const char* switch_rating;
  const char* bank_rating;
  // Without a switch the switch rating must be ignored, however far the current lies above it.
  bool has_switch;
  std::vector<std::string> warnings;
};

class RatingWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(RatingWarnings, NameEachRatingTheRunPassed) {
  const WarningCase& c = GetParam();
  RunSummary r;
  r.peak_current = c.peak_current;
  r.peak_bank_voltage = c.peak_bank_voltage;
  const Ratings ratings{rating_value(c.switch_rating), rating_value(c.bank_rating)};
  EXPECT_EQ(rating_warnings(r, ratings, c.has_switch), c.warnings);
}

// Neither an empty text nor a blank sets a limit, and 300 V against 300 V gives nothing, since a
// rating must be exceeded, not just met. 1000.01 A is shown as 1000.1 A, where rounding to the
// nearest would print the rating's own 1000. The minus goes from -1234.56 A and from -50 alike,
// and "400 V" counts as 400. With both passed, the current's line comes before the voltage's.
INSTANTIATE_TEST_SUITE_P(
    Rows, RatingWarnings,
    ::testing::Values(WarningCase{"NoRatings", 5000, 450, "", " ", true, {}},
                      WarningCase{"WithinBoth", 999.9, 300, "1000", "300", true, {}},
                      WarningCase{"PeakCurrentPassed",
                                  1000.01,
                                  300,
                                  "1000",
                                  "",
                                  true,
                                  {"Peak current 1000.1 A exceeds the switch rating 1000 A"}},
                      WarningCase{"NegativePeakInMagnitude",
                                  -1234.56,
                                  300,
                                  "1000",
                                  "",
                                  true,
                                  {"Peak current 1234.6 A exceeds the switch rating 1000 A"}},
                      WarningCase{"NoSwitchNoSwitchRating", 5000, 300, "1000", "", false, {}},
                      WarningCase{"BothPassed",
                                  600,
                                  450.2,
                                  "500",
                                  "400 V",
                                  true,
                                  {"Peak current 600 A exceeds the switch rating 500 A",
                                   "Bank voltage 450.2 V exceeds its rating 400 V"}},
                      WarningCase{"NegativeRatingInMagnitude",
                                  100,
                                  300,
                                  "-50",
                                  "",
                                  true,
                                  {"Peak current 100 A exceeds the switch rating 50 A"}}),
    [](const ::testing::TestParamInfo<WarningCase>& row) { return row.param.name; });

// Peaks of 1e9 against ratings of 1 A and 1 V, with a switch, would otherwise give both lines, so
// the diverged flag alone must hold them back.
TEST(RatingWarnings, ADivergedRunWarnsOfNothing) {
  RunSummary r;
  r.peak_current = 1e9;
  r.peak_bank_voltage = 1e9;
  r.accuracy.diverged = true;
  EXPECT_TRUE(rating_warnings(r, Ratings{1, 1}, true).empty());
}

}  // namespace
}  // namespace tarvik
