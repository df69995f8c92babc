#pragma once
// The input files of the two programs for one projectile position, generated from templates
// in this file with numbers formatted here, so that no text from a user ever reaches them.
//
// Geometry (Gmsh, axisymmetric: x is the radius r >= 0, y the axial position z): the winding
// block r1..r2 by -Lw/2..Lw/2; the projectile 0..d/2 by x-Lp/2..x+Lp/2; a band of air of
// thickness delta around it, in which the force is taken; air to the radius R and a shell
// from R to 1.5 R that the solver maps to infinity.
//
// Solver (GetDP): the azimuthal vector potential a, zero on the axis and at the shell's
// outside, nonlinear in the iron through Newton iterations on nu(|B|^2). The currents run as
// the steps of a loop, each starting from the previous current's solution. Per current:
// - the force on the projectile along z from the Maxwell stress averaged over the band,
//     Fz = -integral over the band of (T_zr dg/dr + T_zz dg/dz) 2 pi r dr dz,
//     T_zr = nu0 Br Bz, T_zz = nu0 (Bz^2 - Br^2) / 2,
//   with g falling linearly from 1 at the projectile to 0 at the band's outside;
// - the winding's flux linkage, N times the mean of 2 pi r a over the block's cross-section.

#include <string>

#include "field/field_problem.h"

namespace tarvik {

// The files the solver writes, one line per current: the step, then the value.
inline constexpr const char* kForceFile = "force.txt";
inline constexpr const char* kFluxFile = "flux.txt";

// The band's thickness in m: 0.6 mm, less in a narrow bore or for a short projectile.
double band_thickness(const FieldProblem& problem);

// Why the problem cannot be meshed with the projectile at `position` (m), or empty.
std::string geometry_problem(const FieldProblem& problem, double position);

std::string geometry_script(const FieldProblem& problem, double position);
std::string solver_script(const FieldProblem& problem, double position);

}  // namespace tarvik
