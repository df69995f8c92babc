#include "field/solver_output.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

struct OutputRow {
  const char* text;
  std::size_t count;
  std::vector<double> expected;  // empty: rejected
};

class StepValues : public ::testing::TestWithParam<OutputRow> {};

TEST_P(StepValues, ReadsEveryStepOrRejects) {
  const OutputRow row = GetParam();
  const std::optional<std::vector<double>> values = read_step_values(row.text, row.count);
  if (row.expected.empty()) {
    EXPECT_FALSE(values) << row.text;
  } else {
    ASSERT_TRUE(values) << row.text;
    EXPECT_EQ(*values, row.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StepValues,
    ::testing::Values(OutputRow{"0  0\n1  0.5\n2  -1.25e-3\n", 2, {0.5, -1.25e-3}},
                      OutputRow{"2 7\r\n1 3\r\n", 2, {3, 7}}, OutputRow{"1 3\n\n2 7", 2, {3, 7}},
                      OutputRow{"1 3\n", 2, {}},       // a step missing
                      OutputRow{"1 3\n1 4\n", 1, {}},  // a step twice
                      OutputRow{"1 3\n3 4\n", 2, {}},  // a step past the count
                      OutputRow{"1.5 3\n", 1, {}},     // not a step
                      OutputRow{"1 nan\n", 1, {}},     // not a number
                      OutputRow{"1 3 4\n", 1, {}},     // an extra column
                      OutputRow{"", 1, {}}));

}  // namespace
}  // namespace tarvik
