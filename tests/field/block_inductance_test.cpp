#include "field/block_inductance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "default_field_problem.h"

namespace tarvik {
namespace {

// A long, thin solenoid: L = mu0 N^2 pi r^2 / l * k, with Nagaoka's factor for D / l small,
//   k = 1 - 4 D / (3 pi l) + D^2 / (8 l^2),
// r the middle of a wall 1 um thick.
TEST(BlockInductance, MatchesALongThinSolenoid) {
  const double inside = 0.01;
  const double wall = 1e-6;
  const double r = inside + wall / 2;
  const double l = 1;
  const double n = 1000;
  const double d = 2 * r;
  const double nagaoka = 1 - 4 * d / (3 * std::numbers::pi * l) + d * d / (8 * l * l);
  const double expected = 4e-7 * std::numbers::pi * n * n * std::numbers::pi * r * r / l * nagaoka;
  EXPECT_NEAR(block_inductance(FieldCoil{n, l, inside, inside + wall}), expected, 2e-4 * expected);
}

TEST(BlockInductance, HasConvergedAtTheDefaultRule) {
  const double coarse = block_inductance(kDefaultCoil);
  const double fine = block_inductance(kDefaultCoil, 48);
  EXPECT_NEAR(coarse, fine, 5e-4 * fine);
}

// L grows as N^2 and, at a fixed shape, as the size.
struct ScaleRow {
  double turns_factor;
  double size_factor;
};

class BlockInductanceScaling : public ::testing::TestWithParam<ScaleRow> {};

TEST_P(BlockInductanceScaling, GrowsAsTurnsSquaredAndSize) {
  const ScaleRow row = GetParam();
  const FieldCoil scaled{
      kDefaultCoil.turns * row.turns_factor, kDefaultCoil.winding_length * row.size_factor,
      kDefaultCoil.inner_radius * row.size_factor, kDefaultCoil.outer_radius * row.size_factor};
  const double expected =
      block_inductance(kDefaultCoil) * row.turns_factor * row.turns_factor * row.size_factor;
  EXPECT_NEAR(block_inductance(scaled), expected, 1e-9 * expected);
}

INSTANTIATE_TEST_SUITE_P(Factors, BlockInductanceScaling,
                         ::testing::Values(ScaleRow{2, 1}, ScaleRow{1, 3}, ScaleRow{0.5, 0.25}));

}  // namespace
}  // namespace tarvik
