/*
 * Checks the positions and currents that table_grid lays out for a design, and the air radius that
 * must enclose the projectile at every position. Each row passes one design through table_grid
 * with the default settings, and the limits are worked out here from the lengths and the spacing,
 * so they follow a changed spacing. A position is that of the projectile's centre, with the
 * winding's centre at 0.
 */
#include "field/table_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "default_field_problem.h"

namespace tarvik {
namespace {

struct GridRow {
  FieldCoil coil;
  FieldProjectile projectile;
  double start;  // m
  double peak;   // A
  double top;    // A, the highest current expected: 1.5 Ipk up the ladder 100 A * 2^(k/4)
};

class TableGridRows : public ::testing::TestWithParam<GridRow> {};

bool contains(const std::vector<double>& values, double x) {
  return std::any_of(values.begin(), values.end(),
                     [&](double v) { return std::fabs(v - x) < 1e-12; });
}

TEST_P(TableGridRows, CoversTheFlightAndThePeak) {
  const GridRow row = GetParam();
  const GridSettings settings;
  const double h = settings.spacing;
  const TableGrid grid = table_grid(row.coil, row.projectile, row.start, row.peak, settings);
  const std::vector<double>& x = grid.positions;
  ASSERT_GE(x.size(), 3u);
  EXPECT_TRUE(std::is_sorted(x.begin(), x.end()));
  // The grid begins at least one spacing before the start, which keeps the start off its edge.
  EXPECT_LE(x.front(), row.start - h + 1e-12);
  const double lw = row.coil.winding_length;
  const double lp = row.projectile.length;
  // For the default coil and projectile, both 30 mm long, this is 30 + 15 = 45 mm.
  const double last = (lw + lp) / 2 + std::max(lw, lp) / 2;
  EXPECT_GE(x.back(), last - 1e-12);
  EXPECT_LE(x.front(), -last + 1e-12);
  // Every multiple of h, and half steps near where a face meets a winding end.
  for (double p = std::ceil(x.front() / h) * h; p <= x.back(); p += h) {
    EXPECT_TRUE(contains(x, p)) << p;
  }
  // Near the four places where a face meets a winding end, the points are half a spacing apart.
  for (const double end :
       {-(lw + lp) / 2, -std::fabs(lw - lp) / 2, std::fabs(lw - lp) / 2, (lw + lp) / 2}) {
    // Both neighbours must lie within 1.5 h of the place, so the wider step that leaves the fine
    // stretch is not compared.
    for (std::size_t i = 1; i < x.size(); ++i) {
      if (std::fabs(x[i] - end) <= 1.5 * h && std::fabs(x[i - 1] - end) <= 1.5 * h) {
        EXPECT_NEAR(x[i] - x[i - 1], h / 2, 1e-12) << end << " " << x[i];
      }
    }
  }
  for (std::size_t i = 1; i < x.size(); ++i) EXPECT_LE(x[i] - x[i - 1], h + 1e-12);

  ASSERT_EQ(grid.currents.size(), static_cast<std::size_t>(settings.current_count));
  EXPECT_TRUE(std::is_sorted(grid.currents.begin(), grid.currents.end()));
  EXPECT_GT(grid.currents.front(), 0);
  // A peak of 249.6 A gives 374.4 A, and the next rung is 400 A (k = 8). The row with a peak of 0
  // expects the same top as a peak of 100 A.
  EXPECT_NEAR(grid.currents.back(), row.top, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, TableGridRows,
    ::testing::Values(
        GridRow{kDefaultCoil, kDefaultProjectile, -0.03, 249.6, 400},
        GridRow{kDefaultCoil, kDefaultProjectile, -0.07, 100, 168.17928305074290},
        GridRow{{200, 0.05, 0.005, 0.012}, {0.008, 0.02}, -0.01, 0, 168.17928305074290},
        GridRow{{500, 0.02, 0.003, 0.008}, {0.004, 0.045}, -0.045, 80, 141.42135623730951}));

TEST(AirRadius, HoldsTheProjectileEverywhere) {
  const FieldCoil& coil = kDefaultCoil;
  const FieldProjectile& projectile = kDefaultProjectile;
  const double radius = air_radius_for(coil, projectile, {-0.1, 0, 0.045});
  // The farthest position is a negative one, so its distance counts, not its sign: 0.1 m plus 15
  // mm.
  EXPECT_GT(radius, 0.1 + projectile.length / 2);
  // At position 0 the projectile reaches only 15 mm, so four outer radii, 40 mm, set the limit.
  EXPECT_GE(air_radius_for(coil, projectile, {0}), 4 * coil.outer_radius);
}

}  // namespace
}  // namespace tarvik
