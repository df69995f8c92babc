/*
 * Writes a design's changed keys and a run's quantities as single tab-separated lines, and reads
 * such lines back. Each parser checks the number of fields before it uses them and returns nothing
 * when the line does not fit.
 */
#include "sweep/point_protocol.h"

#include <cmath>
#include <limits>

#include "core/number_text.h"
#include "core/split.h"
#include "sim/quantity.h"

namespace tarvik {
namespace {

constexpr char kTab = '\t';

// The value of a shortest_text (core/number_text.h); none for another text.
std::optional<double> exact_value(std::string_view text) {
  // These three spellings are matched whole and in lower case; other texts go to exact_number.
  if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
  if (text == "inf") return std::numeric_limits<double>::infinity();
  if (text == "-inf") return -std::numeric_limits<double>::infinity();
  return exact_number(text);
}

}  // namespace

std::string point_request(const Design& point) {
  std::string line;
  for (const auto& [key, text] : point.values) {
    if (!line.empty()) line += kTab;
    line += key + kTab + text;
  }
  return line;
}

std::optional<Design> parse_point_request(std::string_view line) {
  if (line.empty()) return Design{};  // the unchanged design
  const std::vector<std::string_view> fields = split(line, kTab);
  // A line with key, text, key splits into three fields: the last key has no text, so the whole
  // line is refused.
  if (fields.size() % 2 != 0) return {};
  Design point;
  for (std::size_t i = 0; i < fields.size(); i += 2) point.set(fields[i], fields[i + 1]);
  return point;
}

std::string point_answer(const ResultFigures& figures) {
  std::string line;
  for (const double value : quantities_of(figures)) {
    if (!line.empty()) line += kTab;
    line += shortest_text(value);
  }
  return line;
}

std::optional<std::vector<double>> parse_point_answer(std::string_view line) {
  const std::vector<std::string_view> fields = split(line, kTab);
  // With the count checked first, an accepted answer has a value for every row and can be indexed
  // by Quantity.
  if (fields.size() != quantity_table().size()) return {};
  std::vector<double> values;
  for (std::string_view field : fields) {
    const std::optional<double> value = exact_value(field);
    if (!value) return {};
    values.push_back(*value);
  }
  return values;
}

}  // namespace tarvik
