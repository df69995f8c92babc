#pragma once
// The self-inductance of a winding block of uniform current density in empty space: N turns
// spread evenly over the rectangle r1..r2 by length Lw, as the sum of the mutual inductances
// of its coaxial filaments,
//   L = N^2 / S^2 * integral dS integral dS' M(r, r', z - z'),  S = (r2 - r1) Lw,
//   M = mu0 sqrt(r r') ((2 / k - k) K(k) - 2 / k E(k)),  k^2 = 4 r r' / ((r + r')^2 + u^2),
// with K and E the complete elliptic integrals. The two axial integrals reduce to one over
// u = z - z' with the weight 2 (Lw - u) on 0..Lw. Gauss-Legendre rules of different orders in
// r and r' keep the filaments apart where M has its logarithmic singularity; the panels in u
// shrink geometrically towards u = 0. mu0 = 4e-7 pi; lengths in m, the result in H.
//
// The reference the finite-element flux linkage of the empty coil is checked against.

#include "field/field_problem.h"

namespace tarvik {

double block_inductance(const FieldCoil& coil, int radial_points = 24);

}  // namespace tarvik
