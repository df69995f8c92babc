#include "field/iron_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "default_field_problem.h"
#include "sim/magnetization.h"

namespace tarvik {
namespace {

struct LawRow {
  MagnetizationModel model;
  double saturation;
  double susceptibility;
};

class IronCurveOfALaw : public ::testing::TestWithParam<LawRow> {};

// B = B0 + Mu0 * M(B0) with B0 = Mu0 * H at every sample, from H = 0 on.
TEST_P(IronCurveOfALaw, IsTheLawPlusTheAppliedField) {
  const LawRow row = GetParam();
  const CurveArray none{};
  const Magnetization law(row.model, MaterialParameters{row.saturation, row.susceptibility, kMu0},
                          none, none);
  const IronCurve curve = iron_curve(law, kMu0);
  ASSERT_GT(curve.h.size(), 10u);
  EXPECT_EQ(curve.h.front(), 0);
  EXPECT_EQ(curve.b.front(), 0);
  for (std::size_t i = 1; i < curve.h.size(); ++i) {
    const double b0 = kMu0 * curve.h[i];
    EXPECT_NEAR(curve.b[i], b0 + kMu0 * law(b0), 1e-12 * curve.b[i]) << i;
  }
  // Saturated at the top: the slope is vacuum's.
  const std::size_t n = curve.h.size();
  EXPECT_NEAR((curve.b[n - 1] - curve.b[n - 2]) / (curve.h[n - 1] - curve.h[n - 2]), kMu0,
              1e-3 * kMu0);
}

INSTANTIATE_TEST_SUITE_P(Laws, IronCurveOfALaw,
                         ::testing::Values(LawRow{MagnetizationModel::polynomial, 2.15, 6000},
                                           LawRow{MagnetizationModel::hyperbolic_tangent, 2.15,
                                                  6000},
                                           LawRow{MagnetizationModel::polynomial, 1.2, 300}));

// A user's curve whose polarisation falls still gives a B(H) that rises at least as in vacuum.
TEST(IronCurve, NeverFallsForAFallingUserCurve) {
  CurveArray h{};
  CurveArray j{};
  for (int i = 0; i < kCurvePoints; ++i) {
    h[static_cast<std::size_t>(i)] = 0.01 * i;
    j[static_cast<std::size_t>(i)] = i < 20 ? 0.1 * i : 2 - 0.05 * (i - 20);
  }
  const Magnetization law(MagnetizationModel::custom_curve, MaterialParameters{0, 0, kMu0}, h, j);
  const IronCurve curve = iron_curve(law, kMu0);
  for (std::size_t i = 1; i < curve.h.size(); ++i) {
    EXPECT_GE(curve.b[i] - curve.b[i - 1], kMu0 * (curve.h[i] - curve.h[i - 1]) * (1 - 1e-9)) << i;
  }
}

}  // namespace
}  // namespace tarvik
