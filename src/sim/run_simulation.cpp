#include "sim/run_simulation.h"

#include <cmath>
#include <initializer_list>

#include "core/number_text.h"
#include "sim/axial_field.h"
#include "sim/circuit.h"
#include "sim/magnetization.h"
#include "sim/projectile.h"
#include "sim/run_state.h"

namespace tarvik {
namespace {

// Beyond 2^53 steps the step counter of a double can no longer tell one step from the next.
constexpr double kMaxSteps = 9007199254740992.0;

// The peak speed starts far below any speed a run can reach.
constexpr double kNoSpeedYet = -1e14;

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
constexpr const char* kDiverged = "the run diverged";

bool all_finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

bool curve_finite(const CurveArray& curve) {
  for (double v : curve) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// The values that make a step's formula undefined, checked once before the first step so
// that the steps themselves only need the finiteness test of their state.
const char* reason_not_computable(const Store& s, const AxialField& field,
                                  const Magnetization& magnetization, bool projectile_on) {
  if (!all_finite({s.CapVoltage, s.Capacity, s.Resistance, s.OpenCoilInductance, s.Esr,
                   s.SnubberResistance, s.SwitchDrop, s.DiodeDrop, s.TimeOff, s.CursorTime,
                   s.CrossPoint, s.StartPosition, s.StartSpeed, s.Pi})) {
    return kSettingOutOfRange;
  }
  if (!(s.OpenCoilInductance > 0)) return kInductanceNotPositive;
  if (!(s.Capacity > 0)) return kCapacityNotPositive;
  if (!projectile_on) return nullptr;

  if (!all_finite({s.Turns, s.WindingLength, s.InnerRadius, s.OuterRadius, s.ProjDiameter,
                   s.ProjLength, s.ProjMass, s.SatMagnetization, s.InitialSusc, s.FziFactor,
                   s.NormConstant, s.Mu0}) ||
      !curve_finite(s.CurveH) || !curve_finite(s.CurveJ)) {
    return kSettingOutOfRange;
  }
  if (s.ProjMass == 0) return kMassZero;
  if (s.WindingLength == 0) return kWindingLengthZero;
  if (s.OuterRadius == s.InnerRadius) return kRadiiEqual;
  if (field.denominator() == 0 || !std::isfinite(field.denominator())) return kCoilTooSmall;
  const MagnetizationModel model = magnetization.model();
  if (model == MagnetizationModel::none) return nullptr;
  if (s.Mu0 == 0) return kMu0Zero;
  if (model == MagnetizationModel::hyperbolic_tangent && s.SatMagnetization == 0) {
    return kSaturationZero;
  }
  if (model == MagnetizationModel::polynomial && s.InitialSusc == 0) return kSusceptibilityZero;
  return nullptr;
}

struct StepCount {
  long long steps = 0;
  const char* stop_reason = nullptr;
};

// The step counter runs from 1 while it is not above T / dt (the quotient in double
// precision): 5000 steps for 1 us over 5000 us, 29 for 0.1 us over 3 us (29.999999999999996).
// A negative step gives none; a zero step would never end.
StepCount step_count(double dt, double T) {
  if (dt == 0 && T > 0) return {0, kTimestepZero};
  if (!(dt > 0)) return {};
  const double quotient = T / dt;
  if (!(quotient >= 1)) return {};
  if (quotient > kMaxSteps) return {0, kTooManySteps};
  return {static_cast<long long>(std::floor(quotient)), nullptr};
}

}  // namespace

RunSummary run_simulation(Store& store, const RunInputs& inputs, RunSink& sink) {
  const bool print_run = inputs.variant != RunVariant::screen;
  const bool projectile_on = !store.NoProjectile;
  const int code = topology_code(store.Topology);

  // Set-up, in the order in which the store sees it.
  RunState s;
  s.peak_current = 0;
  s.stopped = false;
  store.ProjSpeed = store.StartSpeed;
  const double area = store.Pi * (store.ProjDiameter * store.ProjDiameter) / 4;
  store.Inductance = store.OpenCoilInductance;
  s.inductance = store.Inductance;
  s.peak_switch_voltage = store.CapVoltage;
  s.peak_inductance = store.Inductance;
  s.peak_force = 0;
  s.peak_speed = kNoSpeedYet;
  store.ProjPosition = store.StartPosition;
  s.position = store.ProjPosition;
  s.speed = store.ProjSpeed;
  s.Vc = store.CapVoltage;
  s.I = 0;
  s.t = 0;
  const double dt = leading_number(inputs.timestep_text) / 1000000;
  const double T = leading_number(inputs.timescale_text) / 1000000;
  s.toff = store.TimeOff / 1000000;

  const CircuitParameters circuit{code,
                                  store.Resistance,
                                  store.Esr,
                                  store.SnubberResistance,
                                  store.SwitchDrop,
                                  store.DiodeDrop,
                                  store.Capacity / 1000000,
                                  print_run};
  const AxialField field(CoilGeometry{store.Turns, store.WindingLength, store.InnerRadius,
                                      store.OuterRadius, store.Pi});
  const Magnetization magnetization(
      inputs.model, MaterialParameters{store.SatMagnetization, store.InitialSusc, store.Mu0},
      store.CurveH, store.CurveJ);
  // The friction field cannot change while the run goes on, so one reading serves all steps.
  const ProjectileStep projectile_step(
      field, magnetization,
      ProjectileParameters{store.ProjLength, area, store.ProjMass,
                           leading_number(inputs.static_friction_text), store.NormConstant,
                           store.OpenCoilInductance, store.FziFactor, print_run});

  // Nothing writes the cursor time while a run goes on, so it is read once with the others.
  const double tcur = store.CursorTime / 1000000;
  const double xc = store.CrossPoint;
  const bool may_cross = projectile_on && code > 1 && xc > store.StartPosition;

  RunSummary summary;
  StepCount count;
  const char* reason = reason_not_computable(store, field, magnetization, projectile_on);
  if (reason == nullptr) {
    count = step_count(dt, T);
    reason = count.stop_reason;
  }

  for (long long k = 1; k <= count.steps; ++k) {
    // The step works in place; should its values turn non-finite, the run ends with the
    // results of the step before.
    const RunResults finite_results = results_of(s);
    RunState& next = s;

    // Automatic switch-off when the projectile has passed the cross-point; afterwards
    // t >= toff, so it fires at most once.
    if (may_cross && next.t < next.toff && next.position > xc) {
      next.toff = next.t;
      store.TimeOff = next.t * 1000000;
      store.VoltageOff = next.Vc;
      store.CurrentOff = next.I;
      store.ManualOff = false;
    }

    // The peak is taken at the start of the step: the last step's current is never compared.
    if (next.I > next.peak_current) next.peak_current = next.I;

    next.t = next.t + dt;

    // Cursor sampling: a window four steps wide around the cursor time, holding the values the
    // previous step left; the last step inside it wins.
    if (std::fabs(next.t - tcur) < 2 * dt) {
      store.CursorVoltage = next.Vc;
      store.CursorCurrent = next.I;
      store.CursorForce = next.force;
      store.CursorSpeed = next.speed;
      if (store.ManualOff) {
        store.VoltageOff = next.Vc;
        store.CurrentOff = next.I;
      }
    }

    circuit_update(next, circuit, dt);
    if (projectile_on) projectile_step(next, dt);

    if (!is_finite(next)) {
      restore_results(s, finite_results);
      reason = kDiverged;
      break;
    }
    ++summary.steps;
    if (projectile_on) {
      store.ProjPosition = s.position;
      store.ProjSpeed = s.speed;
      store.Inductance = s.inductance;
    }
    sink.on_sample(RunSample{s.t, s.I, s.Vc, s.speed, s.force});
  }

  // Closing updates; the cursor of a switched topology starts at the switch-off time.
  store.Inductance = store.OpenCoilInductance;
  store.PeakCurrent = s.peak_current;
  if (code > 1) store.CursorTime = store.TimeOff;

  summary.peak_current = s.peak_current;
  summary.peak_switch_voltage = s.peak_switch_voltage;
  summary.last_drive_voltage = s.u;
  summary.peak_force = s.peak_force;
  summary.peak_speed = s.peak_speed;
  summary.peak_inductance = s.peak_inductance;
  summary.conduction_loss = s.conduction_loss;
  if (reason != nullptr) summary.stop_reason = reason;
  return summary;
}

}  // namespace tarvik
