#include "sim/projectile.h"

#include <algorithm>

namespace tarvik {

ProjectileStep::ProjectileStep(const AxialField& field, const Magnetization& magnetization,
                               const ProjectileParameters& parameters,
                               const FieldForce* field_force)
    : field_(field),
      magnetization_(magnetization),
      field_force_(field_force),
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
    case MagnetizationModel::field_solver:
      return advance<MagnetizationModel::field_solver>(s, dt);
    case MagnetizationModel::none:
      return advance<MagnetizationModel::none>(s, dt);
  }
}

void ProjectileStep::table_circuit(RunState& s) const {
  // L = dPsi/dI and emf = -dPsi/dx * v at the new position and speed, by central differences.
  constexpr double kPositionStep = 1e-4;  // m
  const double x = s.position;
  const double I = s.I;
  const double dI = std::max(1e-3 * std::fabs(I), 1e-3);
  const double dPsi_dI =
      (field_force_->flux_linkage(x, I + dI) - field_force_->flux_linkage(x, I - dI)) / (2 * dI);
  const double dPsi_dx = (field_force_->flux_linkage(x + kPositionStep, I) -
                          field_force_->flux_linkage(x - kPositionStep, I)) /
                         (2 * kPositionStep);
  s.inductance = 1000000 * dPsi_dI;
  s.emf = -dPsi_dx * s.speed;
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
