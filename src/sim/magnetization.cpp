#include "sim/magnetization.h"

#include <cmath>

namespace tarvik {
namespace {

double sgn(double x) {
  return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

}  // namespace

double TanH(double x) {
  if (x > 10) return 1;
  if (x < -40) return -1;
  // tanh(x) = (e^x - e^-x) / (e^-x + e^x)
  const double ep = std::exp(x);
  const double em = std::exp(-x);
  return (ep - em) / (em + ep);
}

Magnetization::Magnetization(MagnetizationModel model, const MaterialParameters& material,
                             const CurveArray& curve_h, const CurveArray& curve_j)
    : model_(model),
      js_(material.saturation),
      chi_(material.susceptibility),
      js_over_chi_(material.saturation / material.susceptibility),
      mu0_(material.mu0),
      curve_h_(curve_h),
      curve_j_(curve_j) {}

double Magnetization::operator()(double B) const {
  switch (model_) {
    case MagnetizationModel::polynomial:
      return polynomial(B);
    case MagnetizationModel::hyperbolic_tangent:
      return hyperbolic_tangent(B);
    case MagnetizationModel::custom_curve:
      return custom_curve(B);
    case MagnetizationModel::none:
      break;
  }
  return 0;
}

double Magnetization::polynomial(double B) const {
  // J = Js * B / (|B| + Js / chi)
  const double J = js_ * B / (std::fabs(B) + js_over_chi_);
  return J / mu0_;
}

double Magnetization::hyperbolic_tangent(double B) const {
  // J = Sgn(B) * Js * TanH(chi * |B| / Js)
  const double J = sgn(B) * js_ * TanH(chi_ * std::fabs(B) / js_);
  return J / mu0_;
}

double Magnetization::custom_curve(double B) const {
  // w_i = 1 / ((|B| - H_i)^6 + 1e-13), J = Sgn(B) * sum(w_i * J_i) / sum(w_i)
  // The sixth power is formed as a cube of squares: within an ulp of pow(x, 6), which the
  // 1e-13 guard dwarfs, and several times cheaper, 78 times per step.
  const double magnitude = std::fabs(B);
  double weighted = 0;
  double weights = 0;
  for (size_t i = 0; i < curve_h_.size(); ++i) {
    const double d = magnitude - curve_h_[i];
    const double d2 = d * d;
    const double w = 1 / (d2 * d2 * d2 + 1e-13);
    weighted += w * curve_j_[i];
    weights += w;
  }
  const double J = sgn(B) * (weighted / weights);
  return J / mu0_;
}

}  // namespace tarvik
