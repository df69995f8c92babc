#include "field/field_table.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/number_text.h"
#include "core/split.h"
#include "sim/numeric.h"

namespace tarvik {
namespace {

constexpr const char* kHeader = "position_mm,current_A,force_N,flux_linkage_Wb";

// The interval [k, k + 1] of the n rising nodes x(i) that holds `value`, and the place in it:
// 0 before the first node, above 1 past the last.
struct Bracket {
  std::size_t k = 0;
  double t = 0;
};

template <typename X>
Bracket bracket(std::size_t n, const X& x, double value) {
  if (n < 2 || value <= x(0)) return {0, 0};
  std::size_t k = n - 2;
  if (value < x(n - 1)) {
    std::size_t low = 0;
    std::size_t high = n - 1;
    while (high - low > 1) {
      const std::size_t middle = (low + high) / 2;
      (x(middle) <= value ? low : high) = middle;
    }
    k = low;
  }
  return {k, (value - x(k)) / (x(k + 1) - x(k))};
}

// The slope at node i of the values y(i) over the n rising nodes x(i): the three-point
// formulas of a non-uniform grid, central inside and one-sided at the ends, all exact for a
// quadratic; two nodes give the chord.
template <typename X, typename Y>
double slope(std::size_t n, const X& x, const Y& y, std::size_t i) {
  if (n == 2) return (y(1) - y(0)) / (x(1) - x(0));
  if (i == 0 || i == n - 1) {
    // One-sided, towards the inside: a and b are the first two spacings from the end.
    const bool first = i == 0;
    const std::size_t i1 = first ? 1 : n - 2;
    const std::size_t i2 = first ? 2 : n - 3;
    const double a = std::fabs(x(i1) - x(i));
    const double b = std::fabs(x(i2) - x(i1));
    const double d =
        -(2 * a + b) / (a * (a + b)) * y(i) + (a + b) / (a * b) * y(i1) - a / (b * (a + b)) * y(i2);
    return first ? d : -d;
  }
  const double h0 = x(i) - x(i - 1);
  const double h1 = x(i + 1) - x(i);
  return (h0 * h0 * (y(i + 1) - y(i)) + h1 * h1 * (y(i) - y(i - 1))) / (h0 * h1 * (h0 + h1));
}

// Cubic Hermite interpolation of the values y(i) over the n nodes x(i), in the interval `b`
// that holds `value`. Before the first node the first value holds; past the last, the last
// value, or with `extend` the line of the last node's slope.
template <typename X, typename Values>
double hermite(std::size_t n, const X& x, const Values& values, const Bracket& b, double value,
               bool extend) {
  if (n == 1) return values(0);
  // The interval and its slopes need the values of the nodes k - 1 to k + 2 at most: each is
  // computed once.
  std::array<double, 4> known{};
  std::array<bool, 4> have{};
  const auto y = [&](std::size_t i) {
    const std::size_t slot = i + 1 - b.k;
    if (!have[slot]) {
      known[slot] = values(i);
      have[slot] = true;
    }
    return known[slot];
  };
  if (b.t > 1) return extend ? y(n - 1) + slope(n, x, y, n - 1) * (value - x(n - 1)) : y(n - 1);
  const double h = x(b.k + 1) - x(b.k);
  const double t = b.t;
  const double t2 = t * t;
  const double t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * y(b.k) + (t3 - 2 * t2 + t) * h * slope(n, x, y, b.k) +
         (-2 * t3 + 3 * t2) * y(b.k + 1) + (t3 - t2) * h * slope(n, x, y, b.k + 1);
}

// How a quantity runs along the current, over the grid's currents and a node of zero at I = 0.
enum class AlongCurrent { cubic, linear };

// The value at (x, |I|) of `values`, divided by the current when `per_ampere`: cubic in the
// position, and along the current as `along`.
double interpolated(const FieldTable& table, const std::vector<double>& values, bool per_ampere,
                    AlongCurrent along, double position, double magnitude) {
  const std::vector<double>& x = table.positions;
  const std::vector<double>& I = table.currents;
  const auto position_node = [&](std::size_t i) { return x[i]; };
  const auto current_node = [&](std::size_t j) { return j == 0 ? 0 : I[j - 1]; };
  // The same interval of positions serves every current.
  const Bracket at_position = bracket(x.size(), position_node, position);
  const auto at_current_node = [&](std::size_t j) {
    if (j == 0) return 0.0;
    const double scale = per_ampere ? I[j - 1] : 1;
    return hermite(
        x.size(), position_node,
        [&](std::size_t i) { return values[table.index(i, j - 1)] / scale; }, at_position, position,
        false);
  };
  const std::size_t n = I.size() + 1;
  const Bracket at_current = bracket(n, current_node, magnitude);
  if (along == AlongCurrent::linear) {
    return (1 - at_current.t) * at_current_node(at_current.k) +
           at_current.t * at_current_node(at_current.k + 1);
  }
  return hermite(n, current_node, at_current_node, at_current, magnitude, true);
}

bool rising(const std::vector<double>& values) {
  return std::adjacent_find(values.begin(), values.end(), std::greater_equal<>()) == values.end();
}

}  // namespace

std::string table_problem(const FieldTable& t) {
  if (t.positions.empty() || t.currents.empty()) return "the table is empty";
  if (!rising(t.positions) || !rising(t.currents)) return "the table's grid is not in order";
  if (!(t.currents.front() > 0)) return "the table's currents must be above zero";
  const std::size_t size = t.positions.size() * t.currents.size();
  if (t.force.size() != size || t.flux_linkage.size() != size) return "the table is incomplete";
  return {};
}

double table_force(const FieldTable& table, double position, double current) {
  // F = g * |I|, even in I.
  const double magnitude = std::fabs(current);
  return interpolated(table, table.force, true, AlongCurrent::cubic, position, magnitude) *
         magnitude;
}

double table_flux_linkage(const FieldTable& table, double position, double current) {
  // Psi(-I) = -Psi(I).
  return interpolated(table, table.flux_linkage, false, AlongCurrent::linear, position,
                      std::fabs(current)) *
         sgn(current);
}

double table_empty_coil_inductance(const FieldTable& table) {
  const std::size_t farthest =
      std::fabs(table.positions.front()) > std::fabs(table.positions.back())
          ? 0
          : table.positions.size() - 1;
  return table.flux_linkage[table.index(farthest, 0)] / table.currents.front();
}

std::string table_csv(const FieldTable& table) {
  std::string text = std::string(kHeader) + "\n";
  for (std::size_t i = 0; i < table.positions.size(); ++i) {
    for (std::size_t j = 0; j < table.currents.size(); ++j) {
      text += shortest_text(table.positions[i] * 1000) + "," + shortest_text(table.currents[j]) +
              "," + shortest_text(table.force[table.index(i, j)]) + "," +
              shortest_text(table.flux_linkage[table.index(i, j)]) + "\n";
    }
  }
  return text;
}

TableRead read_table_csv(std::string_view text) {
  struct Row {
    double position, current, force, flux;
  };
  std::vector<Row> rows;
  bool header = true;
  for (std::string_view line : split(text, '\n')) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (header) {
      if (line != kHeader) return {{}, "the first line is not the table's header"};
      header = false;
      continue;
    }
    if (line.empty()) continue;
    const std::vector<std::string_view> cells = split(line, ',');
    if (cells.size() != 4) return {{}, "a row does not hold four numbers"};
    double values[4];
    for (std::size_t k = 0; k < 4; ++k) {
      const std::optional<double> value = exact_number(cells[k]);
      if (!value) return {{}, "a row does not hold four numbers"};
      values[k] = *value;
    }
    rows.push_back({values[0] / 1000, values[1], values[2], values[3]});
  }

  FieldTable table;
  for (const Row& row : rows) {
    if (table.positions.empty() || table.positions.back() != row.position) {
      table.positions.push_back(row.position);
    }
    if (table.positions.size() == 1) table.currents.push_back(row.current);
  }
  const std::size_t nc = table.currents.size();
  if (rows.size() != table.positions.size() * nc) return {{}, "the rows are not one full grid"};
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (rows[k].current != table.currents[k % nc]) return {{}, "the rows are not one full grid"};
    table.force.push_back(rows[k].force);
    table.flux_linkage.push_back(rows[k].flux);
  }
  if (std::string why = table_problem(table); !why.empty()) return {{}, why};
  return {table, {}};
}

}  // namespace tarvik
