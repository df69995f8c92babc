#pragma once
// The quantities of a run, each defined once: the name the command line, the sweeps and the
// optimiser know it by, its unit, how its figure follows from the run's end values and the
// store as the run left it (before any display rounding; the result texts round it their own
// way), the scale from that figure to the unit, and whether it belongs to the projectile.
//
// A projectile quantity of a run without the projectile holds only the start value of its
// figure (the start speed, a peak force of 0, a peak speed of -1e14): the sweeps report it as
// it stands, so that a column keeps one meaning down the table; a run's own report says it
// has no value.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/store.h"
#include "sim/run_energies.h"
#include "sim/run_simulation.h"

namespace tarvik {

enum class Quantity {
  exit_speed,
  efficiency,
  exit_energy,
  peak_current,
  peak_force,
  peak_speed,
  peak_switch_voltage,
  conduction_losses,
  energy_consumption,
  coil_losses,
  switch_losses,
  diode_losses,
  esr_losses,
  snubber_losses,
};
inline constexpr std::size_t kQuantityCount = 14;

// What a figure follows from.
struct FinishedRun {
  const RunSummary& summary;
  const Store& store;  // as the run left it
  RunEnergies energies;
};

struct QuantityRow {
  Quantity quantity;
  std::string_view name;
  std::string_view unit;
  double (*figure)(const FinishedRun& run);
  double scale;  // from the figure to the unit
  bool needs_projectile;
};

// Every quantity, in the order of the enumeration.
std::span<const QuantityRow> quantity_table();
std::optional<Quantity> find_quantity(std::string_view name);
const QuantityRow& quantity_row(Quantity quantity);
std::vector<Quantity> every_quantity();

// The figures of one run by quantity, before the scale.
struct ResultFigures {
  std::array<double, kQuantityCount> figures{};
  bool projectile_on = false;
  bool diverged = false;  // the time step could not follow the circuit: no figure means anything

  double operator[](Quantity quantity) const { return figures[static_cast<std::size_t>(quantity)]; }
};

// With nothing consumed the efficiency is NaN.
ResultFigures result_figures(const RunSummary& summary, const Store& store);

// The quantity in its unit, as the sweeps report it.
double quantity_value(const ResultFigures& figures, Quantity quantity);
// The quantity as a run's own report gives it: none for a projectile quantity without the
// projectile, nor for a figure that is no finite number (an efficiency with nothing consumed).
std::optional<double> reported_value(const ResultFigures& figures, Quantity quantity);

// The quantities of each point, in the quantity table's order.
using Quantities = std::vector<double>;
inline double value_of(const Quantities& quantities, Quantity quantity) {
  return quantities[static_cast<std::size_t>(quantity)];
}
Quantities quantities_of(const ResultFigures& figures);
// A point without an answer: every quantity NaN.
Quantities no_quantities();

}  // namespace tarvik
