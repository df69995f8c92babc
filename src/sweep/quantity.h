#pragma once
// The quantities a sweep or the optimiser reports for a design: the figures behind the
// result texts of its run, under the names the command line and the sweep window use.

#include <optional>
#include <span>
#include <string_view>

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
};

// Every quantity, in the order of the enumeration.
std::span<const QuantityRow> quantity_table();
std::optional<Quantity> find_quantity(std::string_view name);
const QuantityRow& quantity_row(Quantity quantity);

// The efficiency in percent, as its result text shows it; the others as the figures hold them.
double quantity_value(const ResultFigures& figures, Quantity quantity);

}  // namespace tarvik
