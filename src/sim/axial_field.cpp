#include "sim/axial_field.h"

#include <cmath>

namespace tarvik {

AxialField::AxialField(const CoilGeometry& coil)
    : half_length_(coil.winding_length / 2),
      r1_(coil.inner_radius),
      r2_(coil.outer_radius),
      r1_squared_(coil.inner_radius * coil.inner_radius),
      r2_squared_(coil.outer_radius * coil.outer_radius),
      turns_(coil.turns),
      mu0_(4e-7 * coil.pi),
      denominator_(coil.winding_length * 2 * (coil.outer_radius - coil.inner_radius)) {}

double AxialField::operator()(double z, double current) const {
  // a = z - Lw/2, b = z + Lw/2
  // G(x) = x * ln( (r2 + sqrt(x^2 + r2^2)) / (r1 + sqrt(x^2 + r1^2)) )
  // B = (G(b) - G(a)) * N * I * mu0 / (Lw * 2 * (r2 - r1))
  // The products keep the left-to-right order of that formula so that the results agree
  // with the program's worked values to the last digit.
  const double a = z - half_length_;
  const double b = z + half_length_;
  const double a2 = a * a;
  const double b2 = b * b;
  const double ga =
      a * std::log((r2_ + std::sqrt(a2 + r2_squared_)) / (r1_ + std::sqrt(a2 + r1_squared_)));
  const double gb =
      b * std::log((r2_ + std::sqrt(b2 + r2_squared_)) / (r1_ + std::sqrt(b2 + r1_squared_)));
  return (gb - ga) * turns_ * current * mu0_ / denominator_;
}

}  // namespace tarvik
