/*
 * Binds the field and material models to one projectile and picks the step compiled for the
 * material's law; the step itself then calls back here for the print run's inductance.
 */
#include "sim/projectile.h"

namespace tarvik {

// The field and the magnetization are kept by reference, so both must outlive this object, while
// the parameters are copied.
ProjectileStep::ProjectileStep(const AxialField& field, const Magnetization& magnetization,
                               const ProjectileParameters& parameters)
    : field_(field),
      magnetization_(magnetization),
      p_(parameters),
      friction_force_(parameters.mass * parameters.friction),
      half_mass_(parameters.mass * 0.5) {}

void ProjectileStep::operator()(RunState& s, double dt) const {
  switch (magnetization_.model()) {
    case MagnetizationModel::polynomial:
      return advance<MagnetizationModel::polynomial>(s, dt);
    case MagnetizationModel::hyperbolic_tangent:
      return advance<MagnetizationModel::hyperbolic_tangent>(s, dt);
    case MagnetizationModel::custom_curve:
      return advance<MagnetizationModel::custom_curve>(s, dt);
    case MagnetizationModel::none:
      return advance<MagnetizationModel::none>(s, dt);
  }
}

void ProjectileStep::print_inductance(RunState& s) const {
  // A zero FziFactor has no inductance to give; the step keeps the one it has.
  if (p_.fzi_factor == 0) return;
  const double I = s.I;
  const double B = field_(s.position, I);
  const double M = magnetization_.within_initial_susceptibility(B);
  s.inductance =
      p_.open_inductance + 1000000 * B * M * p_.area * p_.length / (I * I * p_.fzi_factor);
}

}  // namespace tarvik
