#include "sim/projectile.h"

#include <cmath>

namespace tarvik {
namespace {

double sgn(double x) {
  return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

}  // namespace

ProjectileStep::ProjectileStep(const AxialField& field, const Magnetization& magnetization,
                               const ProjectileParameters& parameters)
    : field_(field),
      magnetization_(magnetization),
      p_(parameters),
      friction_force_(parameters.mass * parameters.friction),
      half_mass_(parameters.mass * 0.5) {}

void ProjectileStep::operator()(RunState& s, double dt) const {
  const double I = s.I;

  // Pole strengths at the front and rear faces, then the magnetic force.
  const double B1 = field_(s.position + p_.length / 2, I);
  const double P1 = B1 * (p_.area * magnetization_(B1));
  const double B2 = field_(s.position - p_.length / 2, I);
  const double P2 = B2 * (p_.area * magnetization_(B2));
  const double Fm = p_.norm * (P1 - P2);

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
  const double dK = half_mass_ * (sign * (s.speed * s.speed) - sign * (v_old * v_old));
  const double P = dK / dt;

  // With no current there is no field to take the power from: EMF and inductance stay.
  if (I != 0) {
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

void ProjectileStep::print_inductance(RunState& s) const {
  // A zero FziFactor has no inductance to give; the step keeps the one it has.
  if (p_.fzi_factor == 0) return;
  const double I = s.I;
  const double B = field_(s.position, I);
  const double M = magnetization_(B);
  s.inductance =
      p_.open_inductance + 1000000 * B * M * p_.area * p_.length / (I * I * p_.fzi_factor);
}

}  // namespace tarvik
