#include "sim/axial_field.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvik {
namespace {

// The program's default coil: 320 turns, 3 cm long, 4 mm inside and 10 mm outside radius.
CoilGeometry default_coil() {
  return {320, 0.03, 0.004, 0.01, 3.1415926534};
}

struct FieldRow {
  double z;
  double expected;  // T at 100 A, to ten significant digits
};

class AxialFieldWorkedValues : public ::testing::TestWithParam<FieldRow> {};

TEST_P(AxialFieldWorkedValues, MatchesTenDigits) {
  const AxialField field(default_coil());
  const FieldRow row = GetParam();
  EXPECT_NEAR(field(row.z, 100), row.expected, 5e-10 * std::fabs(row.expected) + 1e-12);
}

INSTANTIATE_TEST_SUITE_P(DefaultCoil, AxialFieldWorkedValues,
                         ::testing::Values(FieldRow{0, 1.211538511}, FieldRow{0.015, 0.6518050813},
                                           FieldRow{-0.03, 0.05602846510}));

TEST(AxialField, IsEvenInZ) {
  const AxialField field(default_coil());
  for (double z : {0.001, 0.0042, 0.015, 0.021, 0.05, 0.3}) {
    EXPECT_NEAR(field(z, 37.5), field(-z, 37.5), 1e-14 * std::fabs(field(z, 37.5))) << z;
  }
}

TEST(AxialField, IsLinearInTheCurrentWithItsSign) {
  const AxialField field(default_coil());
  const double b = field(0.007, 10);
  EXPECT_GT(b, 0);
  EXPECT_NEAR(field(0.007, -25), -2.5 * b, 1e-14);
  EXPECT_EQ(field(0.007, 0), 0);
}

// The thick winding as a stack of current loops, each ring of radius r at axial offset s
// giving mu0 * i * r^2 / (2 * (r^2 + s^2)^(3/2)) on the axis, with the N turns spread evenly
// over the winding's cross-section (midpoint rule).
double field_of_loops(const CoilGeometry& coil, double z, double current) {
  const int radial = 400;
  const int axial = 400;
  const double mu0 = 4e-7 * coil.pi;
  const double dr = (coil.outer_radius - coil.inner_radius) / radial;
  const double dz = coil.winding_length / axial;
  const double turn_current = current * coil.turns / (radial * axial);
  double B = 0;
  for (int i = 0; i < radial; ++i) {
    const double r = coil.inner_radius + (i + 0.5) * dr;
    for (int j = 0; j < axial; ++j) {
      const double s = z - (-coil.winding_length / 2 + (j + 0.5) * dz);
      B += mu0 * turn_current * r * r / (2 * std::pow(r * r + s * s, 1.5));
    }
  }
  return B;
}

TEST(AxialField, AgreesWithASumOfCurrentLoops) {
  for (const CoilGeometry coil : {default_coil(), CoilGeometry{50, 0.1, 0.01, 0.012, 3.14159},
                                  CoilGeometry{1000, 0.005, 0.002, 0.03, 3.14159}}) {
    const AxialField field(coil);
    for (double z : {0.0, 0.004, coil.winding_length / 2, 0.04}) {
      const double expected = field_of_loops(coil, z, 80);
      EXPECT_NEAR(field(z, 80), expected, 1e-5 * std::fabs(expected)) << z;
    }
  }
}

}  // namespace
}  // namespace tarvik
