/*
 * Writes a sweep as CSV, making each row's design from its index as the row is written, so the
 * points are not all held at once.
 */
#include "sweep/sweep_table.h"

#include <cmath>

#include "core/number_text.h"

namespace tarvik {

double point_value(const Quantities& values, Quantity quantity) {
  return values.empty() ? NAN : value_of(values, quantity);
}

std::string sweep_csv(const SweepTable& table) {
  std::string csv;
  auto cell = [&csv](bool first, const std::string& text) {
    if (!first) csv += ',';
    csv += text;
  };
  for (std::size_t i = 0; i < table.keys.size(); ++i) cell(i == 0, table.keys[i]);
  for (Quantity quantity : table.quantities) {
    // Without swept keys the text is still empty here, and the first quantity opens the line
    // without a comma.
    cell(csv.empty(), std::string(quantity_row(quantity).name));
  }
  csv += '\n';
  for (std::size_t row = 0; row < table.points.size(); ++row) {
    bool first = true;
    const Design point = table.points.point(row);
    for (const std::string& key : table.keys) {
      // The table's keys must be those of its grid's axes, since the text is dereferenced
      // directly.
      cell(first, *point.value(key));
      first = false;
    }
    for (Quantity quantity : table.quantities) {
      // A quantity without a value (NaN) leaves its cell empty.
      const double value = point_value(table.values[row], quantity);
      cell(first, std::isnan(value) ? std::string() : shortest_text(value));
      first = false;
    }
    csv += '\n';
  }
  return csv;
}

}  // namespace tarvik
