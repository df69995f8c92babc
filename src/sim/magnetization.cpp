/*
 * Turns a flux density into a magnetization through the law picked at run time, by forwarding to
 * the header's compile-time versions, which read the constants stored by the constructor.
 */
#include "sim/magnetization.h"

#include <cmath>

namespace tarvik {
double TanH(double x) {
  if (x > 10) return 1;
  if (x < -40) return -1;
  // tanh(x) = (e^x - e^-x) / (e^-x + e^x)
  const double ep = std::exp(x);
  const double em = std::exp(-x);
  return (ep - em) / (em + ep);
}

// A zero chi makes the quotient Js / chi infinite or NaN here without stopping anything; only the
// polynomial law reads it.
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
      return of<MagnetizationModel::polynomial>(B);
    case MagnetizationModel::hyperbolic_tangent:
      return of<MagnetizationModel::hyperbolic_tangent>(B);
    case MagnetizationModel::custom_curve:
      return of<MagnetizationModel::custom_curve>(B);
    case MagnetizationModel::none:
      break;
  }
  return 0;
}

double Magnetization::within_initial_susceptibility(double B) const {
  const double M = (*this)(B);
  if (model_ != MagnetizationModel::custom_curve) return M;
  // The limit is a magnitude and copysign restores the direction: with chi = 10 and B = -0.001 T,
  // M is held at -0.01 / Mu0.
  const double limit = std::fabs(chi_ * B / mu0_);
  return std::fabs(M) > limit ? std::copysign(limit, M) : M;
}

}  // namespace tarvik
