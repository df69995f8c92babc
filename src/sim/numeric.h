#pragma once
// The two number rules the engine and the drawing share: the sign function of the program's
// formulas and the test that a set of values holds only finite numbers.

#include <cmath>
#include <initializer_list>
#include <span>

namespace tarvik {

// 1, -1 or 0 (also for -0 and NaN).
constexpr double sgn(double x) {
  return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

inline bool all_finite(std::span<const double> values) {
  for (const double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

inline bool all_finite(std::initializer_list<double> values) {
  return all_finite(std::span<const double>(values.begin(), values.size()));
}

}  // namespace tarvik
