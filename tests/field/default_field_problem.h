#pragma once
// The design the field tests start from: the default coil and projectile in air reaching
// 80 mm from the origin.

#include <utility>
#include <vector>

#include "field/field_problem.h"

namespace tarvik {

inline constexpr double kMu0 = 1.25663706e-06;

inline const FieldCoil kDefaultCoil{320, 0.03, 0.004, 0.01};
inline const FieldProjectile kDefaultProjectile{0.0055, 0.03};

inline FieldProblem default_problem(IronCurve iron, std::vector<double> currents) {
  FieldProblem p;
  p.coil = kDefaultCoil;
  p.projectile = kDefaultProjectile;
  p.iron = std::move(iron);
  p.air_radius = 0.08;
  p.currents = std::move(currents);
  return p;
}

}  // namespace tarvik
