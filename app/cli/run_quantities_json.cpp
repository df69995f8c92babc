/*
 * Walks the quantity table and writes each row's key with the figure reported_value finds; an
 * empty optional becomes null, while a 0 stays a number.
 */
#include "run_quantities_json.h"

#include <optional>

#include "sim/quantity.h"

namespace tarvik::cli {

void write_run_quantities(JsonWriter& json, const ResultFigures& figures) {
  json.begin_object();
  for (const QuantityRow& row : quantity_table()) {
    json.key(row.name);
    if (const std::optional<double> value = reported_value(figures, row.quantity)) {
      json.value(*value);
    } else {
      json.null_value();
    }
  }
  json.end_object();
}

}  // namespace tarvik::cli
