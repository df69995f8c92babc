#include "sim/run_accuracy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sim/run_setup.h"

namespace tarvik {
namespace {

// How far `value` passes `limit`, in %; 0 when it does not or there is no limit.
double excess_percent(double value, double limit) {
  if (!(limit > 0) || !std::isfinite(limit)) return 0;
  return std::max(0.0, (value / limit - 1) * 100);
}

}  // namespace

double round_down_125(double value) {
  if (!(value > 0) || !std::isfinite(value)) return 0;
  const double power = std::pow(10, std::floor(std::log10(value)));
  const double mantissa = value / power;
  if (mantissa >= 5) return 5 * power;
  if (mantissa >= 2) return 2 * power;
  return power;
}

// C in F and L in H, from the store's uF and uH.
RunAccuracy run_accuracy(const RunSetup& setup, double peak_stored_energy, double peak_current) {
  const double C = setup.capacity / 1000000;
  const double L = setup.open_inductance / 1000000;
  const double V0 = setup.cap_voltage;
  const double kinetic =
      setup.projectile_on ? setup.proj_mass * setup.start_speed * setup.start_speed / 2 : 0;
  const double brought = C * V0 * V0 / 2 + kinetic;
  const double energy_excess = excess_percent(peak_stored_energy, brought);
  const double current_excess =
      excess_percent(std::fabs(peak_current), std::fabs(V0) * std::sqrt(C / L));
  RunAccuracy accuracy;
  accuracy.energy_error = std::max(energy_excess, current_excess);
  accuracy.diverged =
      energy_excess > kDivergedEnergyExcess || current_excess > kDivergedCurrentExcess;
  const double period_us = 2 * std::numbers::pi * std::sqrt(L * C) * 1000000;
  accuracy.suggested_timestep_us = round_down_125(period_us / 100);
  return accuracy;
}

}  // namespace tarvik
