#pragma once
// The ranges of a sweep and of the optimiser, each over one design key whose value is a
// number text, and the texts typed into that field for them.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/design.h"

namespace tarvik {

// A range or a limit that cannot be used; the message says what is wrong with it.
struct RangeError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// `count` values from `from` to `to`, both ends included: evenly spaced, or geometrically
// with `log`.
struct SweepAxis {
  std::string key;
  double from = 0;
  double to = 0;
  int count = 1;
  bool log = false;
};

// "KEY=FROM:TO:N" or "KEY=FROM:TO:N:log". Throws RangeError, also for ends that are not
// finite and for a logarithmic range that reaches or crosses zero.
SweepAxis parse_sweep_axis(std::string_view text);

std::vector<double> axis_values(const SweepAxis& axis);

// A key the optimiser varies between two finite bounds; with a step, over its whole
// multiples only (1 for whole numbers).
struct VaryRange {
  std::string key;
  double low = 0;
  double high = 0;
  double step = 0;  // 0: any value
};

// "KEY=LOW:HIGH", LOW <= HIGH. Throws RangeError.
VaryRange parse_vary_range(std::string_view text);

// Whether `key` names a design field that holds a number text.
bool is_number_key(std::string_view key);

// Every combination of the axes' values, the first axis outermost, each point a partial
// design made from its index when it is wanted: a sweep of a million points holds the axes'
// values, not a design per point.
class SweepGrid {
 public:
  SweepGrid() = default;
  explicit SweepGrid(std::vector<SweepAxis> axes);

  const std::vector<SweepAxis>& axes() const { return axes_; }
  std::size_t size() const { return size_; }
  // The swept keys' texts of point `index`, below size().
  Design point(std::size_t index) const;

 private:
  std::vector<SweepAxis> axes_;
  std::vector<std::vector<std::string>> texts_;  // per axis, its values as field texts
  std::size_t size_ = 0;
};

// Every point of the grid, for the few points the optimiser's grid holds.
std::vector<Design> sweep_points(const std::vector<SweepAxis>& axes);

}  // namespace tarvik
