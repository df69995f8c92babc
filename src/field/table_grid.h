#pragma once
// The grid of the field table.
//
// Positions: multiples of half the spacing h, over the flight and both sides of the coil alike:
// from a spacing before the start position, or from the mirror image of the last position
// when that lies further out, to well past the coil, where the projectile has left the
// winding by half its length or half the winding's, whichever is more,
//   last = (Lw + Lp) / 2 + max(Lw, Lp) / 2.
// Every multiple of h is in the grid; the points in between are added
// within 2 h of where an end face of the projectile meets an end of the winding,
//   x = +-(Lw + Lp) / 2 and x = +-(Lw - Lp) / 2,
// where the force changes fastest.
//
// Currents: n points up to Itop, at least 1.5 times the estimated peak current Ipk (100 A when
// there is no estimate), rounded up to the ladder 100 A * 2^(m/4) (steps of 19 %) so that a
// circuit edit that moves the estimate a little keeps the grid; denser at the low end where
// the iron leaves its linear range:
//   I_k = Itop ((k + 1) / n)^2, k = 0..n-1.

#include <vector>

#include "field/field_problem.h"

namespace tarvik {

struct GridSettings {
  double spacing = 0.002;  // h, m
  int current_count = 10;  // n
};

struct TableGrid {
  std::vector<double> positions;  // m, rising
  std::vector<double> currents;   // A, rising
};

TableGrid table_grid(const FieldCoil& coil, const FieldProjectile& projectile,
                     double start_position, double peak_current, const GridSettings& settings);

// The air's radius for the grid: the projectile stays inside it at every position.
double air_radius_for(const FieldCoil& coil, const FieldProjectile& projectile,
                      const std::vector<double>& positions);

}  // namespace tarvik
