#pragma once
// The projectile: a ferromagnetic cylinder of length Lp and cross-section A on the coil's
// axis, pulled by the coil's field and held back by static friction, whose mechanical power
// is fed back into the circuit.
//
// Pole model of a uniformly magnetized cylinder: each end face carries the magnetization
// times its area in that face's field,
//   P = B * (A * M(B)) at the front (z + Lp/2) and the rear (z - Lp/2),
//   Fm = kn * (P_front - P_rear)                                   N
// Static friction Ff = m * mus acts only against the magnetic force: |Fm| < Ff holds the
// projectile (F = 0), otherwise F = Fm - Sgn(Fm) * Ff. Motion with constant acceleration over
// the step: x += a dt^2 / 2 + v dt, v += a dt, a = F / m.
//
// Power feedback: the kinetic energy gained in the step, dK, taken with the sign of the new
// speed, gives P = dK / dt; the circuit sees the motional EMF -P / I in its next step and an
// inductance grown by dt * P / I^2 (in uH: times 1000000), never below the empty coil's.
// The print run instead sets the inductance from the field at the projectile's centre,
//   L = Lopen + 1000000 * B * M * A * Lp / (I^2 * FziFactor),
// without the lower limit, and leaves it as it is for a zero FziFactor. M there is held within
// the initial susceptibility's linear law (see Magnetization), which keeps the custom curve's
// inductance finite as the current dies away.
//
// With the field solver the force is kn times the field table's force at the projectile's centre
// instead, and the circuit's inductance and EMF come from the table's flux linkage
// (sim/field_force.h) instead of the energy balance, in every run.
//
// Units: m, m/s, kg, N, T, A/m; the inductance in uH. Assumes m != 0 (checked by the run).
// The step is defined here, inline, because it runs inside the run's loop.

#include <cmath>

#include "sim/axial_field.h"
#include "sim/field_force.h"
#include "sim/magnetization.h"
#include "sim/numeric.h"
#include "sim/run_state.h"

namespace tarvik {

struct ProjectileParameters {
  double length = 0;           // Lp, m
  double area = 0;             // A = Pi * d^2 / 4, m^2
  double mass = 0;             // m, kg
  double friction = 0;         // mus, m/s^2 (the projectile window's "Static friction coeff")
  double norm = 0;             // kn
  double open_inductance = 0;  // Lopen, uH
  double fzi_factor = 0;       // the print run's inductance rule
  bool print_run = false;
};

class ProjectileStep {
 public:
  ProjectileStep(const AxialField& field, const Magnetization& magnetization,
                 const ProjectileParameters& parameters, const FieldForce* field_force = nullptr);

  // Moves the projectile over one step with the current `s.I` after the circuit update, and
  // updates the force, the EMF, the inductance and the peaks in `s`.
  void operator()(RunState& s, double dt) const;

  // The same with the magnetization model M, for a run's loop compiled once per model.
  template <MagnetizationModel M>
  [[gnu::always_inline]] inline void advance(RunState& s, double dt) const;

  // The parts of a step, which a gun of several coils puts together: the magnetic force of
  // this coil alone with the projectile at `position` against it; the field of this coil;
  // the pole strength of a face in the field B; the motion under the magnetic force Fm,
  // which returns the kinetic energy dK gained (with the new speed's sign); and the feedback
  // of the mechanical power P to this coil's circuit, which carried the current I.
  template <MagnetizationModel M>
  [[gnu::always_inline]] inline double magnetic_force(double position, double I) const;
  double field(double z, double I) const { return field_(z, I); }
  template <MagnetizationModel M>
  [[gnu::always_inline]] inline double pole_strength(double B) const {
    return p_.area * magnetization_.of<M>(B);
  }
  template <class Motion>
  [[gnu::always_inline]] inline double move(Motion& s, double Fm, double dt) const;
  template <MagnetizationModel M>
  [[gnu::always_inline]] inline void feed_back(RunState& s, double I, double P, double dt) const;

  double half_length() const { return p_.length / 2; }
  double norm() const { return p_.norm; }

 private:
  void print_inductance(RunState& s) const;
  void table_circuit(RunState& s) const;

  const AxialField& field_;
  const Magnetization& magnetization_;
  const FieldForce* field_force_;  // the field solver's table; set for that model only
  ProjectileParameters p_;
  double friction_force_;  // m * mus, N
  double half_mass_;       // m * 0.5, kg
};

template <MagnetizationModel M>
void ProjectileStep::advance(RunState& s, double dt) const {
  const double I = s.I;
  const double dK = move(s, magnetic_force<M>(s.position, I), dt);
  feed_back<M>(s, I, dK / dt, dt);
}

template <MagnetizationModel M>
double ProjectileStep::magnetic_force(double position, double I) const {
  if constexpr (M == MagnetizationModel::field_solver) {
    return p_.norm * field_force_->force(position, I);
  } else {
    // Pole strengths at the front and rear faces, then the magnetic force.
    const double B1 = field_(position + p_.length / 2, I);
    const double P1 = B1 * pole_strength<M>(B1);
    const double B2 = field_(position - p_.length / 2, I);
    const double P2 = B2 * pole_strength<M>(B2);
    return p_.norm * (P1 - P2);
  }
}

template <class Motion>
double ProjectileStep::move(Motion& s, double Fm, double dt) const {
  s.force = std::fabs(Fm) < friction_force_ ? 0 : Fm - sgn(Fm) * friction_force_;
  if (s.force > s.peak_force) s.peak_force = s.force;

  // x += a * dt^2 / 2 + v * dt, with the speed before the step; then v += a * dt.
  const double a = s.force / p_.mass;
  s.position = s.position + a * (dt * dt) / 2 + s.speed * dt;
  const double v_old = s.speed;
  s.speed = s.speed + a * dt;
  if (s.speed > s.peak_speed) s.peak_speed = s.speed;

  // dK = m * 0.5 * (s * v^2 - s * v_old^2), s = Sgn(v): both terms take the new speed's sign.
  const double sign = sgn(s.speed);
  return half_mass_ * (sign * (s.speed * s.speed) - sign * (v_old * v_old));
}

template <MagnetizationModel M>
void ProjectileStep::feed_back(RunState& s, double I, double P, double dt) const {
  // With no current there is no field to take the power from: EMF and inductance stay.
  if constexpr (M == MagnetizationModel::field_solver) {
    table_circuit(s);
  } else if (I != 0) {
    s.emf = -P / I;
    if (p_.print_run) {
      print_inductance(s);
    } else {
      s.inductance = s.inductance + 1000000 * dt * P / (I * I);
      if (s.inductance < p_.open_inductance) s.inductance = p_.open_inductance;
    }
  }
  if (s.inductance > s.peak_inductance) s.peak_inductance = s.inductance;
}

}  // namespace tarvik
