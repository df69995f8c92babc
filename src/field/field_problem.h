#pragma once
// One axisymmetric magnetostatic problem of the field table: the winding as a block of uniform
// current density, the projectile as an iron cylinder on the axis, air around it and a shell
// that maps the outside to infinity. Lengths in m, currents in A, the iron's law as B(H) in T
// and A/m. The projectile's position and the winding's current are the table's two axes, not
// part of the problem.

#include <vector>

namespace tarvik {

struct FieldCoil {
  double turns = 0;           // N
  double winding_length = 0;  // m
  double inner_radius = 0;    // m
  double outer_radius = 0;    // m
  bool operator==(const FieldCoil&) const = default;
};

// A projectile of zero diameter or length means an empty coil.
struct FieldProjectile {
  double diameter = 0;  // m
  double length = 0;    // m
  bool operator==(const FieldProjectile&) const = default;
};

// The iron's B(H) curve, starting at H = 0 with B rising throughout.
struct IronCurve {
  std::vector<double> h;  // A/m
  std::vector<double> b;  // T
  bool operator==(const IronCurve&) const = default;
};

// Element sizes as fractions of the geometry, all multiplied by `scale` (below 1 refines).
struct MeshSettings {
  double scale = 1;
  double newton_tolerance = 1e-6;  // relative residual of GetDP's Newton iterations
  bool operator==(const MeshSettings&) const = default;
};

struct FieldProblem {
  FieldCoil coil;
  FieldProjectile projectile;
  IronCurve iron;
  MeshSettings mesh;
  double air_radius = 0;         // m: the radius of the air around the origin; the shell follows
  std::vector<double> currents;  // A, rising, all above zero
  bool operator==(const FieldProblem&) const = default;
};

inline bool has_projectile(const FieldProblem& p) {
  return p.projectile.diameter > 0 && p.projectile.length > 0;
}

}  // namespace tarvik
