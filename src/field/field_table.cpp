#include "field/field_table.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"

namespace tarvik {
namespace {

constexpr const char* kHeader = "position_mm,current_A,force_N,flux_linkage_Wb";

// The interval [k, k + 1] of the rising `grid` that holds `value`, and the place in it (0..1),
// clamped to the grid's ends.
struct Bracket {
  std::size_t k = 0;
  double t = 0;
};

Bracket bracket(const std::vector<double>& grid, double value) {
  if (grid.size() < 2 || value <= grid.front()) return {0, 0};
  if (value >= grid.back()) return {grid.size() - 2, 1};
  const auto upper = std::upper_bound(grid.begin(), grid.end(), value);
  const auto k = static_cast<std::size_t>(upper - grid.begin()) - 1;
  return {k, (value - grid[k]) / (grid[k + 1] - grid[k])};
}

// The slope at grid point i of the values y(i) over the rising positions x: the three-point
// formulas of a non-uniform grid, central inside and one-sided at the ends, all exact for a
// quadratic; two points give the chord.
template <typename Values>
double slope(const std::vector<double>& x, const Values& y, std::size_t i) {
  const std::size_t n = x.size();
  if (n == 2) return (y(1) - y(0)) / (x[1] - x[0]);
  if (i == 0 || i == n - 1) {
    // One-sided, towards the inside: a and b are the first two spacings from the end.
    const bool first = i == 0;
    const std::size_t i1 = first ? 1 : n - 2;
    const std::size_t i2 = first ? 2 : n - 3;
    const double a = std::fabs(x[i1] - x[i]);
    const double b = std::fabs(x[i2] - x[i1]);
    const double d =
        -(2 * a + b) / (a * (a + b)) * y(i) + (a + b) / (a * b) * y(i1) - a / (b * (a + b)) * y(i2);
    return first ? d : -d;
  }
  const double h0 = x[i] - x[i - 1];
  const double h1 = x[i + 1] - x[i];
  return (h0 * h0 * (y(i + 1) - y(i)) + h1 * h1 * (y(i) - y(i - 1))) / (h0 * h1 * (h0 + h1));
}

// Cubic Hermite interpolation over the positions of the values y(i).
template <typename Values>
double along_positions(const std::vector<double>& x, const Values& y, double position) {
  if (x.size() == 1) return y(0);
  const Bracket b = bracket(x, position);
  const double h = x[b.k + 1] - x[b.k];
  const double t = b.t;
  const double t2 = t * t;
  const double t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * y(b.k) + (t3 - 2 * t2 + t) * h * slope(x, y, b.k) +
         (-2 * t3 + 3 * t2) * y(b.k + 1) + (t3 - t2) * h * slope(x, y, b.k + 1);
}

// The reduced value (F / I^2 or Psi / I, by `power`) at (x, |I|).
double reduced(const FieldTable& table, const std::vector<double>& values, int power,
               double position, double magnitude) {
  const std::vector<double>& I = table.currents;
  const auto at = [&](std::size_t j) {
    const double scale = power == 2 ? I[j] * I[j] : I[j];
    return along_positions(
        table.positions, [&](std::size_t i) { return values[table.index(i, j)] / scale; },
        position);
  };
  if (I.size() == 1) return at(0);
  const Bracket b = bracket(I, magnitude);
  return (1 - b.t) * at(b.k) + b.t * at(b.k + 1);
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
  // F = f * I^2, even in I.
  const double magnitude = std::fabs(current);
  return reduced(table, table.force, 2, position, magnitude) * magnitude * magnitude;
}

double table_flux_linkage(const FieldTable& table, double position, double current) {
  // Psi = l * I, odd in I.
  return reduced(table, table.flux_linkage, 1, position, std::fabs(current)) * current;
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
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (header) {
      if (line != kHeader) return {{}, "the first line is not the table's header"};
      header = false;
      continue;
    }
    if (line.empty()) continue;
    double values[4];
    for (int k = 0; k < 4; ++k) {
      const std::size_t comma = k < 3 ? line.find(',') : line.size();
      if (comma == std::string_view::npos) return {{}, "a row does not hold four numbers"};
      const std::optional<double> value = exact_number(line.substr(0, comma));
      if (!value) return {{}, "a row does not hold four numbers"};
      values[k] = *value;
      line = comma < line.size() ? line.substr(comma + 1) : std::string_view();
    }
    rows.push_back({values[0] / 1000, values[1], values[2], values[3]});
  }
  if (header) return {{}, "the first line is not the table's header"};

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
