/*
 * Turns the range texts of a sweep or an optimiser into checked structures, and an axis into its
 * values and points. Both parsers split the text through key_and_parts and report bad input as
 * RangeError. SweepGrid expands its axes once, into field texts, and point reads a combination out
 * of those by index, so making a point does no arithmetic on the values again.
 */
#include "sweep/sweep_axis.h"

#include <cmath>

#include "core/number_text.h"
#include "core/split.h"

namespace tarvik {
namespace {

double number_of(std::string_view text, std::string_view what) {
  const std::optional<double> value = exact_number(text);
  if (!value) throw RangeError(std::string(what) + " '" + std::string(text) + "' is not a number");
  return *value;
}

// The key is a string of its own, but the parts are views, so the text must outlive them.
std::pair<std::string, std::vector<std::string_view>> key_and_parts(std::string_view text) {
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) throw RangeError("'" + std::string(text) + "' has no '='");
  std::string key(text.substr(0, equals));
  if (!is_number_key(key)) throw RangeError("'" + key + "' is not a number field of the design");
  return {std::move(key), split(text.substr(equals + 1), ':')};
}

// The key and the count are checked as they are read; what is left is the ends.
void check_ends(const SweepAxis& axis) {
  if (!std::isfinite(axis.from) || !std::isfinite(axis.to)) {
    throw RangeError("the ends must be finite");
  }
  // The product is positive when both ends are nonzero and share a sign: -10 to -1 passes, while
  // -1 to 10 and 0 to 10 throw.
  if (axis.log && !(axis.from * axis.to > 0)) {
    throw RangeError("a logarithmic range cannot reach or cross zero");
  }
}

}  // namespace

bool is_number_key(std::string_view key) {
  const DesignField* field = find_design_field(key);
  return field && field->kind == DesignKind::text;
}

SweepAxis parse_sweep_axis(std::string_view text) {
  auto [key, parts] = key_and_parts(text);
  const bool log = parts.size() == 4 && parts[3] == "log";
  if (parts.size() != 3 && !log) throw RangeError("expected KEY=FROM:TO:N or KEY=FROM:TO:N:log");
  SweepAxis axis{std::move(key), number_of(parts[0], "FROM"), number_of(parts[1], "TO"), 0, log};
  const double count = number_of(parts[2], "N");
  // The negated comparison also refuses NaN, and the upper limit keeps the cast to int below in
  // range.
  if (!(count >= 1) || count != std::floor(count) || count > 1e6) {
    throw RangeError("N must be a whole number from 1 to 1000000");
  }
  axis.count = static_cast<int>(count);
  check_ends(axis);
  return axis;
}

std::vector<double> axis_values(const SweepAxis& axis) {
  std::vector<double> values;
  values.reserve(static_cast<std::size_t>(axis.count));
  for (int i = 0; i < axis.count; ++i) {
    if (i == axis.count - 1 && axis.count > 1) {
      values.push_back(axis.to);  // the far end exactly, whatever the rounding on the way
      continue;
    }
    // A single value sits at `from`, which also avoids dividing by zero. Three values from 1 to
    // 100 have the shares 0, 0.5 and 1: 1, 50.5, 100 evenly, or 1, 10, 100 with `log`.
    const double share = axis.count == 1 ? 0.0 : static_cast<double>(i) / (axis.count - 1);
    if (axis.log) {
      // Geometric steps on the magnitudes; both ends share the sign.
      const double from = std::fabs(axis.from);
      const double magnitude = from * std::pow(std::fabs(axis.to) / from, share);
      values.push_back(std::copysign(magnitude, axis.from));
    } else {
      values.push_back(axis.from + (axis.to - axis.from) * share);
    }
  }
  return values;
}

VaryRange parse_vary_range(std::string_view text) {
  auto [key, parts] = key_and_parts(text);
  if (parts.size() != 2) throw RangeError("expected KEY=LOW:HIGH");
  VaryRange range{std::move(key), number_of(parts[0], "LOW"), number_of(parts[1], "HIGH")};
  // Equal bounds pass and pin the key to one value.
  if (!(range.low <= range.high)) throw RangeError("LOW must not be above HIGH");
  return range;
}

// The size is a product and so starts at 1: a grid built from no axes has one point without keys,
// whereas a default grid has none.
SweepGrid::SweepGrid(std::vector<SweepAxis> axes) : axes_(std::move(axes)), size_(1) {
  for (const SweepAxis& axis : axes_) {
    std::vector<std::string>& texts = texts_.emplace_back();
    for (double value : axis_values(axis)) texts.push_back(shortest_text(value));
    size_ *= texts.size();
  }
}

Design SweepGrid::point(std::size_t index) const {
  Design point;
  // The last axis turns fastest.
  for (std::size_t axis = axes_.size(); axis-- > 0;) {
    const std::vector<std::string>& texts = texts_[axis];
    // The index is read as a number with one digit per axis. With axes of 2 and 3 values, index 4
    // gives 4 % 3 = 1 on the last axis, then 4 / 3 = 1 and so 1 % 2 = 1 on the first.
    point.set(axes_[axis].key, texts[index % texts.size()]);
    index /= texts.size();
  }
  return point;
}

std::vector<Design> sweep_points(const std::vector<SweepAxis>& axes) {
  const SweepGrid grid(axes);
  std::vector<Design> points;
  points.reserve(grid.size());
  for (std::size_t i = 0; i < grid.size(); ++i) points.push_back(grid.point(i));
  return points;
}

}  // namespace tarvik
