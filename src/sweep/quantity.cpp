/*
 * Ties each quantity to its name, unit and source figure in one constant table, from which the
 * functions work. Names are looked up by a scan, while an enumerator is used directly as an index.
 * The lists from quantities_of follow the same order, so they can be indexed by enumerator too.
 */
#include "sweep/quantity.h"

#include <algorithm>
#include <cmath>

namespace tarvik {
namespace {

// Rows must stand in the order of the enumeration: quantity_row indexes by enumerator, and a
// swapped pair would report one quantity under the other's name.
constexpr QuantityRow kQuantities[] = {
    {Quantity::exit_speed, "exit-speed", "m/s", &ResultFigures::exit_speed},
    {Quantity::efficiency, "efficiency", "%", &ResultFigures::efficiency, 100},
    {Quantity::exit_energy, "exit-energy", "J", &ResultFigures::exit_energy},
    {Quantity::peak_current, "peak-current", "A", &ResultFigures::peak_current},
    {Quantity::peak_force, "peak-force", "N", &ResultFigures::peak_force},
    {Quantity::peak_speed, "peak-speed", "m/s", &ResultFigures::peak_speed},
    {Quantity::peak_switch_voltage, "peak-switch-voltage", "V",
     &ResultFigures::peak_switch_voltage},
    {Quantity::conduction_losses, "conduction-losses", "J", &ResultFigures::conduction_losses},
    {Quantity::energy_consumption, "energy-consumption", "J", &ResultFigures::energy_consumption},
};

}  // namespace

std::span<const QuantityRow> quantity_table() {
  return kQuantities;
}

std::optional<Quantity> find_quantity(std::string_view name) {
  const auto found = std::find_if(std::begin(kQuantities), std::end(kQuantities),
                                  [name](const QuantityRow& row) { return row.name == name; });
  if (found == std::end(kQuantities)) return {};
  return found->quantity;
}

const QuantityRow& quantity_row(Quantity quantity) {
  return kQuantities[static_cast<int>(quantity)];
}

std::vector<Quantity> every_quantity() {
  std::vector<Quantity> all;
  for (const QuantityRow& row : kQuantities) all.push_back(row.quantity);
  return all;
}

Quantities quantities_of(const ResultFigures& figures) {
  Quantities quantities;
  for (const QuantityRow& row : kQuantities) {
    quantities.push_back(quantity_value(figures, row.quantity));
  }
  return quantities;
}

// Has the full length of the table, so value_of can index it like a real answer.
Quantities no_quantities() {
  return Quantities(std::size(kQuantities), std::nan(""));
}

double quantity_value(const ResultFigures& figures, Quantity quantity) {
  const QuantityRow& row = quantity_row(quantity);
  // An efficiency figure of 0.35 becomes 35; the other rows keep the default scale of 1.
  return row.scale * (figures.*row.figure);
}

}  // namespace tarvik
