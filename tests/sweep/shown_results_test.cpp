// The window's rounding of what the optimiser and the sweeps found.

#include "sweep/shown_results.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvik {
namespace {

// One row: the key and range handed to window_search_step, and the step expected back.
struct StepCase {
  const char* key;
  double low, high;
  double step;
};

class WindowSearchStep : public testing::TestWithParam<StepCase> {};

TEST_P(WindowSearchStep, IsWholeForTheTurnsElseAThousandthOfTheRangeAtMost) {
  const StepCase& row = GetParam();
  // Compared with no tolerance, so a step such as 0.0001 must be the very double that its literal
  // gives.
  EXPECT_EQ(window_search_step(row.key, row.low, row.high), row.step);
}

// Voltage from 150 to 450 spans 300, a thousandth of that is 0.3, and the step is the power of ten
// just below, 0.1; the capacity's span of 1000 gives exactly 1. Turns keep a step of 1 even where
// a thousandth of the range is 99.9. A range of no width gives 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, WindowSearchStep,
    testing::Values(StepCase{"turns", 160, 480, 1}, StepCase{"turns", 100, 100000, 1},
                    StepCase{"voltage", 150, 450, 0.1}, StepCase{"capacity-uf", 500, 1500, 1},
                    StepCase{"wire-diameter-mm", 0.35, 1.05, 0.0001},
                    StepCase{"esr-mohm", 0, 20000, 10}, StepCase{"voltage", 300, 300, 0}));

TEST(ShownQuantity, HasTheShownDigitsAndTheUnit) {
  // Four significant digits, not a fixed number of decimals: 14.006341 keeps two, 1234.56789 none.
  EXPECT_EQ(shown_quantity(Quantity::exit_speed, 14.006341), "exit-speed = 14.01 m/s");
  EXPECT_EQ(shown_quantity(Quantity::peak_current, 1234.56789), "peak-current = 1235 A");
  // A missing value is a NaN, and its text drops the unit too.
  EXPECT_EQ(shown_quantity(Quantity::efficiency, NAN), "efficiency = n/a");
  Quantities all = no_quantities();
  all[static_cast<std::size_t>(Quantity::exit_speed)] = 9.87654;
  const std::string every = shown_quantities(all, "; ");
  EXPECT_TRUE(every.starts_with("exit-speed = 9.877 m/s; efficiency = n/a; ")) << every;
  // The last name is read from the table, so a row added at its end needs no change here.
  EXPECT_TRUE(every.ends_with(std::string(quantity_table().back().name) + " = n/a")) << every;
}

TEST(Captions, NameTheUnitWhereThereIsOne) {
  EXPECT_EQ(key_caption("voltage"), "voltage (V)");
  EXPECT_EQ(key_caption("turns"), "turns");
  EXPECT_EQ(key_caption("evaluation"), "evaluation");
  EXPECT_EQ(quantity_caption(Quantity::exit_speed), "exit-speed (m/s)");
}

}  // namespace
}  // namespace tarvik
