#include "sim/quantity.h"

#include <algorithm>
#include <cmath>

namespace tarvik {
namespace {

using Q = Quantity;
using Run = FinishedRun;

constexpr QuantityRow kQuantities[] = {
    {Q::exit_speed, "exit-speed", "m/s", [](const Run& r) { return r.store.ProjSpeed; }, 1, true},
    // The kinetic energy gained over the energy consumed; with nothing consumed there is no
    // share, whatever the projectile did.
    {Q::efficiency, "efficiency", "%",
     [](const Run& r) {
       const double consumed = r.energies.consumed();
       return consumed == 0 ? std::nan("") : r.energies.kinetic_gain() / consumed;
     },
     100, true},
    {Q::exit_energy, "exit-energy", "J", [](const Run& r) { return r.energies.Kend; }, 1, true},
    {Q::peak_current, "peak-current", "A", [](const Run& r) { return r.summary.peak_current; }, 1,
     false},
    {Q::peak_force, "peak-force", "N", [](const Run& r) { return r.summary.peak_force; }, 1, true},
    {Q::peak_speed, "peak-speed", "m/s", [](const Run& r) { return r.summary.peak_speed; }, 1,
     true},
    {Q::peak_switch_voltage, "peak-switch-voltage", "V",
     [](const Run& r) { return r.summary.peak_switch_voltage; }, 1, false},
    // The energy taken from the capacitor less the kinetic energy the projectile gained: a
    // projectile that is braked gives its energy to the circuit, which heats by it as well.
    {Q::conduction_losses, "conduction-losses", "J",
     [](const Run& r) { return r.energies.consumed() - r.energies.kinetic_gain(); }, 1, false},
    {Q::energy_consumption, "energy-consumption", "J",
     [](const Run& r) { return r.energies.consumed(); }, 1, false},
    // The heat of each element, integrated over the run from its current.
    {Q::coil_losses, "coil-losses", "J", [](const Run& r) { return r.summary.coil_heat; }, 1,
     false},
    {Q::switch_losses, "switch-losses", "J", [](const Run& r) { return r.summary.switch_heat; }, 1,
     false},
    {Q::diode_losses, "diode-losses", "J", [](const Run& r) { return r.summary.diode_heat; }, 1,
     false},
    {Q::esr_losses, "esr-losses", "J", [](const Run& r) { return r.summary.esr_heat; }, 1, false},
    {Q::snubber_losses, "snubber-losses", "J", [](const Run& r) { return r.summary.snubber_heat; },
     1, false},
};

constexpr bool rows_follow_the_enumeration() {
  for (std::size_t i = 0; i < std::size(kQuantities); ++i) {
    if (static_cast<std::size_t>(kQuantities[i].quantity) != i) return false;
  }
  return std::size(kQuantities) == kQuantityCount;
}
static_assert(rows_follow_the_enumeration());

}  // namespace

std::span<const QuantityRow> quantity_table() {
  return kQuantities;
}

std::optional<Quantity> find_quantity(std::string_view name) {
  const auto found = std::ranges::find(kQuantities, name, &QuantityRow::name);
  if (found == std::end(kQuantities)) return {};
  return found->quantity;
}

const QuantityRow& quantity_row(Quantity quantity) {
  return kQuantities[static_cast<std::size_t>(quantity)];
}

std::vector<Quantity> every_quantity() {
  std::vector<Quantity> all;
  for (const QuantityRow& row : kQuantities) all.push_back(row.quantity);
  return all;
}

ResultFigures result_figures(const RunSummary& summary, const Store& store) {
  const FinishedRun run{summary, store, run_energies(summary, store)};
  ResultFigures figures;
  for (const QuantityRow& row : kQuantities) {
    figures.figures[static_cast<std::size_t>(row.quantity)] = row.figure(run);
  }
  figures.projectile_on = !store.NoProjectile;
  figures.diverged = summary.accuracy.diverged;
  return figures;
}

double quantity_value(const ResultFigures& figures, Quantity quantity) {
  return quantity_row(quantity).scale * figures[quantity];
}

std::optional<double> reported_value(const ResultFigures& figures, Quantity quantity) {
  if (figures.diverged) return {};
  if (quantity_row(quantity).needs_projectile && !figures.projectile_on) return {};
  const double value = quantity_value(figures, quantity);
  if (!std::isfinite(value)) return {};
  return value;
}

// A diverged run has no figures, a run without the projectile no projectile figures: no
// value, as NaN.
Quantities quantities_of(const ResultFigures& figures) {
  Quantities quantities;
  for (const QuantityRow& row : kQuantities) {
    quantities.push_back(figures.diverged || (row.needs_projectile && !figures.projectile_on)
                             ? std::nan("")
                             : quantity_value(figures, row.quantity));
  }
  return quantities;
}

Quantities no_quantities() {
  return Quantities(kQuantityCount, std::nan(""));
}

}  // namespace tarvik
