#pragma once
// The on-axis flux density of the coil: a uniformly wound thick cylindrical winding of length
// Lw, inner radius r1, outer radius r2 and N turns, centred at z = 0, carrying the current I.
//
// Units: z, Lw, r1, r2 in m; I in A; the result in T. Exact for an ideal winding of uniform
// current density over the rectangular cross-section (no wire pitch, no end effects of the
// leads). The result has the sign of I and is even in z.
//
// The permeability is built from the store's Pi (4e-7 * Pi), not taken from the store's Mu0:
// the coil field and the magnetization models use the two values as the program always has.
//
// Assumes Lw != 0 and r2 != r1 (the denominator below); the run checks that up front.

namespace tarvik {

struct CoilGeometry {
  double turns = 0;           // N
  double winding_length = 0;  // Lw, m
  double inner_radius = 0;    // r1, m
  double outer_radius = 0;    // r2, m
  double pi = 0;              // the store's Pi

  bool operator==(const CoilGeometry&) const = default;
};

class AxialField {
 public:
  explicit AxialField(const CoilGeometry& coil);

  // B(z, I) in T.
  double operator()(double z, double current) const;

  // Lw * 2 * (r2 - r1): zero (or not finite) when the field cannot be computed.
  double denominator() const { return denominator_; }

 private:
  double half_length_;
  double r1_;
  double r2_;
  double r1_squared_;
  double r2_squared_;
  double turns_;
  double mu0_;
  double denominator_;
};

}  // namespace tarvik
