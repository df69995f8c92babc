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
//
// The model is chosen once, when the object is built for a run; an evaluation has no side
// effects. Assumes Mu0 != 0, chi != 0 for the polynomial and Js != 0 for the hyperbolic
// tangent model (the run checks these up front).

#include "core/store.h"

namespace tarvik {

enum class MagnetizationModel { none, polynomial, hyperbolic_tangent, custom_curve };

// The hyperbolic tangent as the program computes it: 1 above 10, the exponential formula
// (e^x - e^-x) / (e^-x + e^x) otherwise. 10 is the only threshold of that rule; below -40,
// where the formula is exactly -1 in double precision until its exponentials overflow, the
// result is -1 so that no argument gives a NaN.
double TanH(double x);

struct MaterialParameters {
  double saturation = 0;      // Js, T
  double susceptibility = 0;  // chi
  double mu0 = 0;             // the store's Mu0, H/m
};

class Magnetization {
 public:
  Magnetization(MagnetizationModel model, const MaterialParameters& material,
                const CurveArray& curve_h, const CurveArray& curve_j);

  // M(B) in A/m.
  double operator()(double B) const;

  MagnetizationModel model() const { return model_; }

 private:
  double polynomial(double B) const;
  double hyperbolic_tangent(double B) const;
  double custom_curve(double B) const;

  MagnetizationModel model_;
  double js_;
  double chi_;
  double js_over_chi_;
  double mu0_;
  CurveArray curve_h_;
  CurveArray curve_j_;
};

}  // namespace tarvik
