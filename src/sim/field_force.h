#pragma once
// A precomputed field model of the coil and the projectile, for the "Field solver" choice: the
// force on the projectile along the axis and the winding's flux linkage, as functions of the
// projectile's position x (m, of its centre from the winding's centre) and the current I (A).
// The run takes the force from it and the circuit's inductance and motional EMF from the
// flux linkage, so that the two stay consistent:
//   L = dPsi/dI (the incremental inductance),  emf = -dPsi/dx * v.
// Its empty-coil inductance, the flux linkage per ampere with the projectile out of reach, is
// the coil's inductance in the circuit graph's header where it drives the circuit.

namespace tarvik {

class FieldForce {
 public:
  virtual ~FieldForce() = default;
  virtual double force(double position, double current) const = 0;         // N
  virtual double flux_linkage(double position, double current) const = 0;  // Wb
  virtual double empty_coil_inductance() const = 0;                        // H
};

}  // namespace tarvik
