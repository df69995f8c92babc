/*
 * Builds the texts that captions and results are shown with, and picks the optimiser's step. Names
 * and units come from the design field and quantity tables, so both captions share one form, and a
 * point without a value still gets a text.
 */
#include "sweep/shown_results.h"

#include <array>
#include <cmath>

#include "core/number_text.h"

namespace tarvik {
namespace {

// The design keys that only whole numbers make sense for.
constexpr std::array<std::string_view, 1> kWholeNumberKeys = {"turns"};

constexpr double kStepsPerRange = 1000;

std::string with_unit(std::string_view name, std::string_view unit) {
  std::string text(name);
  if (!unit.empty()) text += " (" + std::string(unit) + ")";
  return text;
}

}  // namespace

// A range from 0 to 20 gives 20 / 1000 = 0.02, whose logarithm of about -1.7 is floored to -2, so
// the step is 0.01. The order of the ends does not matter.
double window_search_step(std::string_view key, double low, double high) {
  for (std::string_view whole : kWholeNumberKeys) {
    if (key == whole) return 1;
  }
  const double span = std::fabs(high - low);
  // Written as a negation so that a NaN span returns 0 too, as every comparison with NaN is false.
  if (!(span > 0) || !std::isfinite(span)) return 0;
  const double exponent = std::floor(std::log10(span / kStepsPerRange));
  // A power of ten below 1 as 1 / 10^n, so that 0.1 is the double nearest a tenth.
  return exponent >= 0 ? std::pow(10.0, exponent) : 1 / std::pow(10.0, -exponent);
}

std::string quantity_caption(Quantity quantity) {
  const QuantityRow& row = quantity_row(quantity);
  return with_unit(row.name, row.unit);
}

std::string key_caption(std::string_view key) {
  const DesignField* field = find_design_field(key);
  // A key that is not a design field is shown bare.
  return with_unit(key, field ? field->unit : std::string_view());
}

std::string point_text(const Design& point) {
  std::string text;
  for (const auto& [key, value] : point.values) {
    if (!text.empty()) text += ", ";
    text += key + " = " + value;
  }
  return text;
}

std::string shown_quantity(Quantity quantity, double value) {
  const QuantityRow& row = quantity_row(quantity);
  std::string text = std::string(row.name) + " =";
  if (std::isnan(value)) return text + kNumberNotAvailable;
  text += " " + significant_text(value, kShownDigits);
  if (!row.unit.empty()) text += " " + std::string(row.unit);
  return text;
}

std::string shown_quantities(const Quantities& quantities, std::string_view separator) {
  std::string text;
  for (const QuantityRow& row : quantity_table()) {
    if (!text.empty()) text += separator;
    text += shown_quantity(row.quantity, value_of(quantities, row.quantity));
  }
  return text;
}

}  // namespace tarvik
