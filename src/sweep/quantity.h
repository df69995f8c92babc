#pragma once
// The quantities a sweep or the optimiser reports for a design: the figures behind the
// result texts of its run, under the names the command line and the sweep window use.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "sim/summary.h"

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
};

struct QuantityRow {
  Quantity quantity;
  std::string_view name;
  std::string_view unit;
  double ResultFigures::*figure;
  double scale = 1;  // from the figure to the unit
};

// Every quantity, in the order of the enumeration.
std::span<const QuantityRow> quantity_table();
std::optional<Quantity> find_quantity(std::string_view name);
const QuantityRow& quantity_row(Quantity quantity);

std::vector<Quantity> every_quantity();

// The efficiency in percent, as its result text shows it; the others as the figures hold them.
double quantity_value(const ResultFigures& figures, Quantity quantity);

// The quantities of each point, in the quantity table's order.
using Quantities = std::vector<double>;
inline double value_of(const Quantities& quantities, Quantity quantity) {
  return quantities[static_cast<std::size_t>(quantity)];
}
Quantities quantities_of(const ResultFigures& figures);
// A point without an answer: every quantity NaN.
Quantities no_quantities();

}  // namespace tarvik
