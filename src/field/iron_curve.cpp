#include "field/iron_curve.h"

#include <algorithm>
#include <cmath>

namespace tarvik {
namespace {

// B0 from 1e-5 T to 20 T: below, every law is linear; above, every law is saturated.
constexpr double kWeakField = 1e-5;  // T
constexpr double kStrongField = 20;  // T
constexpr int kSamples = 64;

}  // namespace

IronCurve iron_curve(const Magnetization& law, double mu0) {
  IronCurve curve;
  curve.h.push_back(0);
  curve.b.push_back(0);
  const double ratio = std::pow(kStrongField / kWeakField, 1.0 / (kSamples - 1));
  double b0 = kWeakField;
  for (int i = 0; i < kSamples; ++i, b0 *= ratio) {
    const double h = b0 / mu0;
    // B = B0 + J(B0), never rising slower than mu0 * H.
    const double rise = mu0 * (h - curve.h.back());
    const double b = std::max(b0 + mu0 * law(b0), curve.b.back() + rise);
    curve.h.push_back(h);
    curve.b.push_back(b);
  }
  return curve;
}

}  // namespace tarvik
