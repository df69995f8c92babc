#include "sim/run_checks.h"

#include <cmath>

#include "sim/numeric.h"

namespace tarvik {
namespace {

// Beyond 2^53 steps the step counter of a double can no longer tell one step from the next.
constexpr double kMaxSteps = 9007199254740992.0;

constexpr const char* kSettingOutOfRange = "a setting is not a finite number";
constexpr const char* kInductanceNotPositive = "the inductance is not positive";
constexpr const char* kCapacityNotPositive = "the capacity is not positive";
constexpr const char* kTimestepZero = "the time step is zero";
constexpr const char* kTooManySteps = "the timescale holds too many time steps";
constexpr const char* kMassZero = "the projectile mass is zero";
constexpr const char* kWindingLengthZero = "the winding length is zero";
constexpr const char* kRadiiEqual = "the inner and outer radii are equal";
constexpr const char* kCoilTooSmall = "the coil is too small to compute its field";
constexpr const char* kMu0Zero = "the vacuum permeability is zero";
constexpr const char* kSaturationZero = "the saturation magnetization is zero";
constexpr const char* kSusceptibilityZero = "the initial susceptibility is zero";
constexpr const char* kNoFieldTable = "the field table has not been computed";

}  // namespace

// Checked once before the first step, so that the steps themselves only need the finiteness
// test of their state.
const char* reason_not_computable(const RunSetup& s, const AxialField& field) {
  if (!all_finite({s.cap_voltage, s.capacity, s.resistance, s.open_inductance, s.esr,
                   s.snubber_resistance, s.switch_drop, s.diode_drop, s.time_off, s.cursor_time,
                   s.cross_point, s.start_position, s.start_speed, s.coil.pi})) {
    return kSettingOutOfRange;
  }
  if (!(s.open_inductance > 0)) return kInductanceNotPositive;
  if (!(s.capacity > 0)) return kCapacityNotPositive;
  if (!s.projectile_on) return nullptr;

  const CoilGeometry& c = s.coil;
  const MaterialParameters& m = s.material;
  if (!all_finite({c.turns, c.winding_length, c.inner_radius, c.outer_radius, s.proj_diameter,
                   s.proj_length, s.proj_mass, m.saturation, m.susceptibility, s.fzi_factor,
                   s.norm_constant, m.mu0}) ||
      !all_finite(s.curve_h) || !all_finite(s.curve_j)) {
    return kSettingOutOfRange;
  }
  if (s.proj_mass == 0) return kMassZero;
  if (c.winding_length == 0) return kWindingLengthZero;
  if (c.outer_radius == c.inner_radius) return kRadiiEqual;
  if (field.denominator() == 0 || !std::isfinite(field.denominator())) return kCoilTooSmall;
  const MagnetizationModel model = s.inputs.model;
  if (model == MagnetizationModel::none) return nullptr;
  if (model == MagnetizationModel::field_solver) {
    return s.inputs.field_force != nullptr ? nullptr : kNoFieldTable;
  }
  if (m.mu0 == 0) return kMu0Zero;
  if (model == MagnetizationModel::hyperbolic_tangent && m.saturation == 0) {
    return kSaturationZero;
  }
  if (model == MagnetizationModel::polynomial && m.susceptibility == 0) {
    return kSusceptibilityZero;
  }
  return nullptr;
}

// The step counter runs from 1 while it is not above T / dt (the quotient in double
// precision): 5000 steps for 1 us over 5000 us, 29 for 0.1 us over 3 us (29.999999999999996).
// A negative step gives none; a zero step would never end.
double planned_steps(double dt, double T) {
  if (!(dt > 0)) return 0;
  const double quotient = T / dt;
  return quotient >= 1 ? std::floor(quotient) : 0;
}

StepCount step_count(double dt, double T) {
  if (dt == 0 && T > 0) return {0, kTimestepZero};
  const double steps = planned_steps(dt, T);
  if (steps > kMaxSteps) return {0, kTooManySteps};
  return {static_cast<long long>(steps), nullptr};
}

}  // namespace tarvik
