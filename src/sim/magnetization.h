#pragma once
// The projectile material: its magnetization M (A/m) in the applied flux density B (T) of the
// empty coil, B = mu0 * H. Each model gives a polarisation J in T, and M = J / Mu0 with the
// store's Mu0.
//
// - Polynomial:          J = Js * B / (|B| + Js / chi). Close to chi * B in a weak field,
//                         tends to Js with the sign of B.
// - Hyperbolic tangent:  J = Sgn(B) * Js * TanH(chi * |B| / Js).
// - Custom B-H curve:    inverse-distance interpolation of the user's 39 points with the
//                         power 6 and a guard of 1e-13:
//                         w_i = 1 / ((|B| - H_i)^6 + 1e-13), J = sum(w_i * J_i) / sum(w_i),
//                         taken with the sign of B so that a reversed field magnetizes the
//                         projectile the other way, as in the two other models.
// - none:                 M = 0.
// - field solver:         M = 0 here: the run takes the force from a precomputed field table
//                         (sim/field_force.h) instead of the pole model.
//
// The model is chosen once, when the object is built for a run; an evaluation has no side
// effects. Assumes Mu0 != 0, chi != 0 for the polynomial and Js != 0 for the hyperbolic
// tangent model (the run checks these up front).

#include <cmath>
#include <cstddef>

#include "core/magnetization_model.h"
#include "core/store.h"
#include "sim/numeric.h"

namespace tarvik {

// The hyperbolic tangent as the program computes it: 1 above 10, the exponential formula
// (e^x - e^-x) / (e^-x + e^x) otherwise. 10 is the only threshold of that rule; below -40,
// where the formula is exactly -1 in double precision until its exponentials overflow, the
// result is -1 so that no argument gives a NaN.
double TanH(double x);

struct MaterialParameters {
  double saturation = 0;      // Js, T
  double susceptibility = 0;  // chi
  double mu0 = 0;             // the store's Mu0, H/m

  bool operator==(const MaterialParameters&) const = default;
};

class Magnetization {
 public:
  Magnetization(MagnetizationModel model, const MaterialParameters& material,
                const CurveArray& curve_h, const CurveArray& curve_j);

  // M(B) in A/m.
  double operator()(double B) const;

  // M(B) held within the linear law of the initial susceptibility, |M| <= |chi * B| / Mu0, for
  // the print run's inductance, which divides B * M by I^2. The polynomial and hyperbolic
  // tangent laws never exceed that law and come back unchanged. The custom curve's
  // interpolation does not vanish as B goes to 0 (its guard weighs the points near 0 alike),
  // so unlimited it would make that inductance grow like 1 / |I| as the current dies away;
  // the limit acts only in fields below |J| / chi, a fraction of a milli-tesla.
  double within_initial_susceptibility(double B) const;

  // M(B) in A/m by the model M, whatever model the object was built with: for a run's loop,
  // which is compiled once per model.
  template <MagnetizationModel M>
  double of(double B) const;

  MagnetizationModel model() const { return model_; }

 private:
  MagnetizationModel model_;
  double js_;
  double chi_;
  double js_over_chi_;
  double mu0_;
  CurveArray curve_h_;
  CurveArray curve_j_;
};

template <MagnetizationModel M>
double Magnetization::of(double B) const {
  if constexpr (M == MagnetizationModel::polynomial) {
    // J = Js * B / (|B| + Js / chi)
    const double J = js_ * B / (std::fabs(B) + js_over_chi_);
    return J / mu0_;
  } else if constexpr (M == MagnetizationModel::hyperbolic_tangent) {
    // J = Sgn(B) * Js * TanH(chi * |B| / Js)
    const double J = sgn(B) * js_ * TanH(chi_ * std::fabs(B) / js_);
    return J / mu0_;
  } else if constexpr (M == MagnetizationModel::custom_curve) {
    // w_i = 1 / ((|B| - H_i)^6 + 1e-13), J = Sgn(B) * sum(w_i * J_i) / sum(w_i)
    // The sixth power is formed as a cube of squares: within an ulp of pow(x, 6), which the
    // 1e-13 guard dwarfs, and several times cheaper, 78 times per step.
    const double magnitude = std::fabs(B);
    double weighted = 0;
    double weights = 0;
    for (std::size_t i = 0; i < curve_h_.size(); ++i) {
      const double d = magnitude - curve_h_[i];
      const double d2 = d * d;
      const double w = 1 / (d2 * d2 * d2 + 1e-13);
      weighted += w * curve_j_[i];
      weights += w;
    }
    const double J = sgn(B) * (weighted / weights);
    return J / mu0_;
  } else {
    return 0;
  }
}

}  // namespace tarvik
