#include "sweep/quantity.h"

#include <algorithm>
#include <cmath>

namespace tarvik {
namespace {

constexpr QuantityRow kQuantities[] = {
    {Quantity::exit_speed, "exit-speed", "m/s"},
    {Quantity::efficiency, "efficiency", "%"},
    {Quantity::exit_energy, "exit-energy", "J"},
    {Quantity::peak_current, "peak-current", "A"},
    {Quantity::peak_force, "peak-force", "N"},
    {Quantity::peak_speed, "peak-speed", "m/s"},
    {Quantity::peak_switch_voltage, "peak-switch-voltage", "V"},
    {Quantity::conduction_losses, "conduction-losses", "J"},
    {Quantity::energy_consumption, "energy-consumption", "J"},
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

Quantities no_quantities() {
  return Quantities(std::size(kQuantities), std::nan(""));
}

double quantity_value(const ResultFigures& figures, Quantity quantity) {
  switch (quantity) {
    case Quantity::exit_speed:
      return figures.exit_speed;
    case Quantity::efficiency:
      return 100 * figures.efficiency;
    case Quantity::exit_energy:
      return figures.exit_energy;
    case Quantity::peak_current:
      return figures.peak_current;
    case Quantity::peak_force:
      return figures.peak_force;
    case Quantity::peak_speed:
      return figures.peak_speed;
    case Quantity::peak_switch_voltage:
      return figures.peak_switch_voltage;
    case Quantity::conduction_losses:
      return figures.conduction_losses;
    case Quantity::energy_consumption:
      return figures.energy_consumption;
  }
  return 0;
}

}  // namespace tarvik
