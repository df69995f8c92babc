/*
 * Scales microfarads to farads before halving C V^2, then cuts the joules down to hundredths for
 * display: 450 V on 100 uF is 10.125 J, shown as 10.12.
 */
#include "core/bank_energy.h"

#include <cmath>

#include "core/number_text.h"

namespace tarvik {
namespace {

constexpr double kFaradsPerMicrofarad = 1e-6;
constexpr double kShownPerJoule = 100;

}  // namespace

double bank_energy_joules(double volts, double microfarads) {
  return microfarads * kFaradsPerMicrofarad * volts * volts / 2;
}

std::optional<std::string> bank_energy_text(double volts, double microfarads) {
  const double shown = floor_to(bank_energy_joules(volts, microfarads), kShownPerJoule);
  // A finite voltage can still overflow when squared.
  if (!std::isfinite(shown)) return std::nullopt;
  return number_text(shown);
}

}  // namespace tarvik
