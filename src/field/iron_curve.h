#pragma once
// The projectile's material law as the finite-element model needs it: B(H) of the iron, from
// the same polarisation law J(B0) the analytic run uses, with B0 = mu0 * H:
//   B = B0 + J(B0),  J = Mu0 * M(B0) with M the run's magnetization model
// sampled at field strengths spaced evenly on a log scale from the weak field to far into
// saturation. B is forced to rise at least as fast as in vacuum between samples, so that a
// user's curve that falls somewhere still gives a law the Newton iterations can follow.

#include "field/field_problem.h"
#include "sim/magnetization.h"

namespace tarvik {

// `mu0` is the permeability the law divides by and B0 = mu0 * H is formed with (the store's
// Mu0).
IronCurve iron_curve(const Magnetization& law, double mu0);

}  // namespace tarvik
