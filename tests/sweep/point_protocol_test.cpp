// The lines between a sweep and its workers read back to what was written.

#include "sweep/point_protocol.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "sim/quantity.h"

namespace tarvik {
namespace {

TEST(PointRequest, ReadsBackToTheSameTexts) {
  Design point;
  point.set("turns", "320.5");
  point.set("voltage", "-1e-07");
  EXPECT_EQ(parse_point_request(point_request(point)), point);
  // An empty line is a valid request for a design without values, whereas a key lacking its value,
  // alone or after a complete pair, refuses the whole line.
  EXPECT_EQ(parse_point_request(""), Design{});
  EXPECT_FALSE(parse_point_request("turns"));
  EXPECT_FALSE(parse_point_request("turns\t1\tvoltage"));
}

TEST(PointAnswer, ReadsBackBitForBitInTheTablesOrder) {
  ResultFigures figures;
  // Values that a careless text form would lose: 0.1 + 0.2 needs 17 significant digits to differ
  // from 0.3, and 5e-324 and 1.7976931348623157e308 are the smallest and largest positive finite
  // doubles.
  figures.figures = {0.1 + 0.2,
                     std::numeric_limits<double>::quiet_NaN(),
                     -0.0,
                     std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(),
                     5e-324,
                     1.7976931348623157e308,
                     44.91981594788561,
                     1};
  const std::optional<std::vector<double>> values = parse_point_answer(point_answer(figures));
  ASSERT_TRUE(values);
  ASSERT_EQ(values->size(), quantity_table().size());
  for (const QuantityRow& row : quantity_table()) {
    const double expected = quantity_value(figures, row.quantity);
    const double got = (*values)[static_cast<std::size_t>(row.quantity)];
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(got)) << row.name;
    } else {
      // Compared as bits because == would accept 0.0 for -0.0; NaN, unequal even to itself, is
      // handled above.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
          << row.name;
    }
  }
}

TEST(PointAnswer, RefusesLinesThatAreNoAnswer) {
  EXPECT_FALSE(parse_point_answer(""));
  EXPECT_FALSE(parse_point_answer("1\t2"));
  // Nine fields, the right count, so the last one not being a number is what refuses it.
  EXPECT_FALSE(parse_point_answer("1\t2\t3\t4\t5\t6\t7\t8\tx"));
  EXPECT_TRUE(parse_point_answer("1\t2\t3\t4\t5\t6\t7\t8\t9"));
}

}  // namespace
}  // namespace tarvik
