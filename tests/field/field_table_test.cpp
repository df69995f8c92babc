#include "field/field_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvik {
namespace {

// A table whose force per ampere F / I = a(x) I (1 - I / 2000) is quadratic in x and in I,
// and whose flux linkage l(x) I is linear in both: the interpolation reproduces both exactly
// from zero current to the last one.
double a(double x) {
  return 1 + 40 * x - 900 * x * x;
}
double force_per_ampere(double x, double I) {
  return a(x) * I * (1 - I / 2000);
}
double inductance(double x) {
  return 4e-4 + 1e-3 * x;
}

FieldTable sample_table() {
  FieldTable t;
  t.positions = {-0.03, -0.02, -0.015, -0.01, 0, 0.004, 0.01};
  t.currents = {20, 50, 120, 300};
  for (const double x : t.positions) {
    for (const double I : t.currents) {
      t.force.push_back(force_per_ampere(x, I) * I);
      t.flux_linkage.push_back(inductance(x) * I);
    }
  }
  return t;
}

struct PointRow {
  double x;  // m
  double I;  // A
};

class TableInterpolation : public ::testing::TestWithParam<PointRow> {};

TEST_P(TableInterpolation, ReproducesTheSmoothTable) {
  const FieldTable t = sample_table();
  const PointRow row = GetParam();
  const double magnitude = std::fabs(row.I);
  const double force = force_per_ampere(row.x, magnitude) * magnitude;
  EXPECT_NEAR(table_force(t, row.x, row.I), force, 1e-9 * std::fabs(force) + 1e-12);
  const double flux = inductance(row.x) * row.I;
  EXPECT_NEAR(table_flux_linkage(t, row.x, row.I), flux, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Points, TableInterpolation,
                         ::testing::Values(PointRow{-0.02, 50}, PointRow{-0.025, 50},
                                           PointRow{-0.0123, 77}, PointRow{0.002, 299},
                                           PointRow{0.007, 10}, PointRow{-0.017, 5},
                                           PointRow{-0.0123, -77}, PointRow{0.002, -10},
                                           PointRow{-0.03, 300}, PointRow{0.004, 0}));

TEST(TableInterpolation, HoldsTheEdgesOutsideTheGrid) {
  const FieldTable t = sample_table();
  EXPECT_EQ(table_force(t, -0.5, 50), table_force(t, -0.03, 50));
  EXPECT_EQ(table_force(t, 0.5, 50), table_force(t, 0.01, 50));
  EXPECT_EQ(table_flux_linkage(t, 0.5, 50), table_flux_linkage(t, 0.01, 50));
  // Past the last current F / I and Psi continue along their slope there.
  const double x = -0.01;
  const double slope = a(x) * (1 - 300.0 / 1000);
  EXPECT_NEAR(table_force(t, x, 600), (force_per_ampere(x, 300) + slope * 300) * 600, 1e-6);
  EXPECT_NEAR(table_flux_linkage(t, x, 600), inductance(x) * 600, 1e-12);
}

// The empty coil is the winding with the projectile as far from it as the grid reaches, on
// either side.
TEST(TableEmptyCoil, IsTheFluxLinkagePerAmpereFarthestFromTheWinding) {
  FieldTable t = sample_table();
  EXPECT_NEAR(table_empty_coil_inductance(t), inductance(-0.03), 1e-15);
  t.positions.push_back(0.05);
  for (const double I : t.currents) {
    t.force.push_back(0);
    t.flux_linkage.push_back(inductance(0.05) * I);
  }
  ASSERT_EQ(table_problem(t), "");
  EXPECT_NEAR(table_empty_coil_inductance(t), inductance(0.05), 1e-15);
}

// A force that saturates, F = 2 I^2 / (1 + I / 100): F / I rises and then levels off, which
// the interpolation along the current follows on a coarse grid.
TEST(TableInterpolation, FollowsASaturatingForce) {
  const auto force = [](double I) { return 2 * I * I / (1 + I / 100); };
  FieldTable t;
  t.positions = {0};
  t.currents = {25, 60, 110, 180, 270, 400};
  for (const double I : t.currents) {
    t.force.push_back(force(I));
    t.flux_linkage.push_back(0);
  }
  for (const double I : {10.0, 40.0, 85.0, 140.0, 220.0, 330.0}) {
    // Below the first current the curve's shape comes from the first nodes alone.
    const double tolerance = I < t.currents.front() ? 0.04 : 0.01;
    EXPECT_NEAR(table_force(t, 0, I), force(I), tolerance * force(I)) << I;
  }
}

TEST(TableCsv, ReadsBackWhatItWrites) {
  const FieldTable t = sample_table();
  const std::string text = table_csv(t);
  EXPECT_EQ(text.substr(0, text.find('\n')), "position_mm,current_A,force_N,flux_linkage_Wb");
  const TableRead read = read_table_csv(text);
  ASSERT_TRUE(read.table) << read.error;
  EXPECT_EQ(read.table->currents, t.currents);
  EXPECT_EQ(read.table->force, t.force);
  EXPECT_EQ(read.table->flux_linkage, t.flux_linkage);
  ASSERT_EQ(read.table->positions.size(), t.positions.size());
  for (std::size_t i = 0; i < t.positions.size(); ++i) {
    EXPECT_NEAR(read.table->positions[i], t.positions[i], 1e-15);
  }
}

struct CsvRow {
  const char* text;
  bool accepted;
};

class TableCsvRows : public ::testing::TestWithParam<CsvRow> {};

TEST_P(TableCsvRows, AcceptsOnlyAFullGrid) {
  const CsvRow row = GetParam();
  const TableRead read = read_table_csv(row.text);
  EXPECT_EQ(read.table.has_value(), row.accepted) << row.text << ": " << read.error;
  EXPECT_EQ(read.error.empty(), row.accepted);
}

#define HEADER "position_mm,current_A,force_N,flux_linkage_Wb\n"
INSTANTIATE_TEST_SUITE_P(
    Rows, TableCsvRows,
    ::testing::Values(CsvRow{HEADER "-1,10,2,0.1\n-1,20,8,0.2\n0,10,0,0.1\n0,20,0,0.2\n", true},
                      CsvRow{HEADER "-1,10,2,0.1\r\n", true}, CsvRow{HEADER, false},  // no rows
                      CsvRow{"", false},                                              // no header
                      CsvRow{"position,current,force,flux\n-1,10,2,0.1\n", false},
                      CsvRow{HEADER "-1,10,2\n", false},        // three numbers
                      CsvRow{HEADER "-1,10,2,x\n", false},      // not a number
                      CsvRow{HEADER "-1,10,2,0.1,5\n", false},  // five numbers
                      CsvRow{HEADER "-1,10,2,0.1\n-1,20,8,0.2\n0,10,0,0.1\n", false},
                      CsvRow{HEADER "-1,10,2,0.1\n-1,20,8,0.2\n0,20,0,0.1\n0,10,0,0.2\n", false},
                      CsvRow{HEADER "0,10,2,0.1\n-1,10,8,0.2\n", false},  // positions fall
                      CsvRow{HEADER "-1,0,0,0\n", false}));               // a zero current
#undef HEADER

}  // namespace
}  // namespace tarvik
