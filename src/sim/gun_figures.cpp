/*
 * Folds the stages' summaries into one set of figures. Stage 1's figures are the base, so whatever
 * is not overwritten stays stage 1's. The projectile's gain is taken from them first, because the
 * totals later replace both values it comes from.
 */
#include "sim/gun_figures.h"

#include <cmath>

namespace tarvik {
namespace {

double& figure(ResultFigures& figures, Quantity quantity) {
  return figures.figures[static_cast<std::size_t>(quantity)];
}

void keep_larger_magnitude(double& kept, double value) {
  // The sign survives: -900 replaces 700 and stays -900. A NaN never replaces a kept value.
  if (std::abs(value) > std::abs(kept)) kept = value;
}

}  // namespace

ResultFigures gun_figures(const GunResult& gun, const Store& first_store) {
  // Needs at least one stage, as front() on an empty vector is undefined.
  ResultFigures figures = result_figures(gun.stages.front().run.summary, first_store);
  // Stage 1's own figures give the projectile's gain: its bank's use less its losses.
  const double kinetic_gain =
      figures[Quantity::energy_consumption] - figures[Quantity::conduction_losses];
  double consumed = 0;
  for (const Quantity heat :
       {Quantity::coil_losses, Quantity::switch_losses, Quantity::diode_losses,
        Quantity::esr_losses, Quantity::snubber_losses}) {
    // The loop below adds stage 1 again, so its heats must not be counted twice.
    figure(figures, heat) = 0;
  }
  for (const StageResult& stage : gun.stages) {
    const RunSummary& summary = stage.run.summary;
    consumed += stage.bank_energy_used;
    figure(figures, Quantity::coil_losses) += summary.coil_heat;
    figure(figures, Quantity::switch_losses) += summary.switch_heat;
    figure(figures, Quantity::diode_losses) += summary.diode_heat;
    figure(figures, Quantity::esr_losses) += summary.esr_heat;
    figure(figures, Quantity::snubber_losses) += summary.snubber_heat;
    keep_larger_magnitude(figure(figures, Quantity::peak_current), summary.peak_current);
    keep_larger_magnitude(figure(figures, Quantity::peak_switch_voltage),
                          summary.peak_switch_voltage);
    figures.diverged = figures.diverged || summary.accuracy.diverged;
  }
  figure(figures, Quantity::energy_consumption) = consumed;
  // A balance, not the sum of the heats: 500 J consumed and 20 J gained give 480 J lost and an
  // efficiency of 0.04.
  figure(figures, Quantity::conduction_losses) = consumed - kinetic_gain;
  figure(figures, Quantity::efficiency) = consumed == 0 ? std::nan("") : kinetic_gain / consumed;
  return figures;
}

}  // namespace tarvik
