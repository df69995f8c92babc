#include "sim/magnetization.h"

#include <gtest/gtest.h>

#include <cmath>

#include "default_store.h"

namespace tarvik {
namespace {

constexpr double kMu0 = 4 * 3.14159265 * 1e-7;
const MaterialParameters kIron{2.15, 6000, kMu0};

Magnetization model(MagnetizationModel m) {
  const Store s = testing::default_store();
  return Magnetization(m, kIron, s.CurveH, s.CurveJ);
}

struct MagnetizationRow {
  MagnetizationModel model;
  double B;
  double expected;  // A/m, to ten significant digits
};

class MagnetizationWorkedValues : public ::testing::TestWithParam<MagnetizationRow> {};

TEST_P(MagnetizationWorkedValues, MatchesTenDigits) {
  const MagnetizationRow row = GetParam();
  EXPECT_NEAR(model(row.model)(row.B), row.expected, 5e-10 * row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Iron, MagnetizationWorkedValues,
    ::testing::Values(
        MagnetizationRow{MagnetizationModel::polynomial, 0.1, 1.704806749e6},
        MagnetizationRow{MagnetizationModel::polynomial, 0.0005, 9.966498875e5},
        MagnetizationRow{MagnetizationModel::hyperbolic_tangent, 0.0005, 1.513034795e6},
        // chi * B / Js = 279.07 lies above 10: saturated, Js / Mu0.
        MagnetizationRow{MagnetizationModel::hyperbolic_tangent, 0.1, 1.710915640e6}));

TEST(TanH, FollowsTheExponentialFormulaUpToTenAndIsOneAbove) {
  EXPECT_NEAR(TanH(1.395348837), std::tanh(1.395348837), 1e-15);
  EXPECT_NEAR(TanH(1.395348837) * 2.15 / kMu0, 1.513034795e6, 1e-3);
  const double at_ten = (std::exp(10.0) - std::exp(-10.0)) / (std::exp(-10.0) + std::exp(10.0));
  EXPECT_EQ(TanH(10), at_ten);
  EXPECT_LT(TanH(10), 1);
  EXPECT_EQ(TanH(std::nextafter(10.0, 11.0)), 1);
  EXPECT_EQ(TanH(0), 0);
  EXPECT_NEAR(TanH(-3), -std::tanh(3.0), 1e-15);
  EXPECT_EQ(TanH(-1000), -1);
}

TEST(Magnetization, ModelsFollowTheSignOfTheField) {
  for (MagnetizationModel m :
       {MagnetizationModel::polynomial, MagnetizationModel::hyperbolic_tangent,
        MagnetizationModel::custom_curve}) {
    const Magnetization M = model(m);
    for (double B : {0.0003, 0.05, 0.9, 3.0}) {
      EXPECT_GT(M(B), 0);
      EXPECT_EQ(M(-B), -M(B)) << static_cast<int>(m) << " at " << B;
    }
    EXPECT_EQ(M(0), 0);
  }
}

TEST(Magnetization, PolynomialIsLinearInAWeakFieldAndSaturates) {
  const Magnetization M = model(MagnetizationModel::polynomial);
  // J close to chi * B for |B| much smaller than Js / chi.
  EXPECT_NEAR(M(1e-9) * kMu0, 6000 * 1e-9, 6000 * 1e-9 * 1e-5);
  EXPECT_NEAR(M(1000) * kMu0, 2.15, 1e-5);
}

TEST(Magnetization, NoModelGivesNone) {
  EXPECT_EQ(model(MagnetizationModel::none)(0.5), 0);
}

TEST(Magnetization, CustomCurveHitsItsPointsAndBlendsBetweenThem) {
  const Store s = testing::default_store();
  const Magnetization M = model(MagnetizationModel::custom_curve);
  // Points more than about 0.01 T from their neighbours stand out of the 1e-13 guard; the
  // first few points of the default curve lie closer together and blend.
  for (size_t i : {10u, 20u, 38u}) {
    EXPECT_NEAR(M(s.CurveH[i]), s.CurveJ[i] / kMu0, 1e-3 * s.CurveJ[i] / kMu0) << i;
  }
  // Half-way between two points the sixth-power weights of the two are equal and outweigh
  // the others: a blend of the two.
  const double mid = (s.CurveH[9] + s.CurveH[10]) / 2;
  EXPECT_GT(M(mid) * kMu0, s.CurveJ[9]);
  EXPECT_LT(M(mid) * kMu0, s.CurveJ[10]);
  // Just beyond the last point it keeps that point's value: saturation at 2.16 T. (Far
  // beyond, all weights grow alike and the result drifts towards the mean of all points.)
  EXPECT_NEAR(M(s.CurveH[38] + 0.5) * kMu0, 2.16, 1e-3);
}

struct WeakFieldRow {
  MagnetizationModel model;
  double B;      // T
  bool limited;  // the linear law of the initial susceptibility holds M back
};

class WithinInitialSusceptibility : public ::testing::TestWithParam<WeakFieldRow> {};

TEST_P(WithinInitialSusceptibility, LimitsOnlyTheCustomCurveInAWeakField) {
  const WeakFieldRow row = GetParam();
  const Magnetization m = model(row.model);
  const double limited = m.within_initial_susceptibility(row.B);
  const double linear = std::fabs(kIron.susceptibility * row.B / kMu0);
  if (row.limited) {
    EXPECT_GT(std::fabs(m(row.B)), linear);
    EXPECT_EQ(limited, std::copysign(linear, row.B));
  } else {
    EXPECT_EQ(limited, m(row.B));
    EXPECT_LE(std::fabs(limited), linear);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Models, WithinInitialSusceptibility,
    ::testing::Values(
        // The custom curve's interpolation keeps about 0.88 T of polarisation as B goes to 0.
        WeakFieldRow{MagnetizationModel::custom_curve, 1e-9, true},
        WeakFieldRow{MagnetizationModel::custom_curve, -1e-6, true},
        WeakFieldRow{MagnetizationModel::custom_curve, 1e-4, true},
        WeakFieldRow{MagnetizationModel::custom_curve, 2e-4, false},
        WeakFieldRow{MagnetizationModel::custom_curve, -0.05, false},
        WeakFieldRow{MagnetizationModel::custom_curve, 1.5, false},
        WeakFieldRow{MagnetizationModel::polynomial, 1e-9, false},
        WeakFieldRow{MagnetizationModel::polynomial, -1e-4, false},
        WeakFieldRow{MagnetizationModel::polynomial, 0.1, false},
        WeakFieldRow{MagnetizationModel::hyperbolic_tangent, 1e-4, false},
        WeakFieldRow{MagnetizationModel::hyperbolic_tangent, -0.0005, false},
        WeakFieldRow{MagnetizationModel::hyperbolic_tangent, 0.1, false},
        WeakFieldRow{MagnetizationModel::none, 0.1, false}));

}  // namespace
}  // namespace tarvik
