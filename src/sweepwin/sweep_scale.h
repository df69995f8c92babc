#pragma once
// One axis of the sweep's plot: where a value sits between the axis's ends, linearly or on a
// logarithmic scale as the sweep spaced its values, and the ticks to number it with.

#include <vector>

namespace tarvik {

struct SweepScale {
  double from = 0;  // the value at share 0
  double to = 1;    // the value at share 1
  bool log = false;

  // 0 at `from`, 1 at `to`; 0.5 for every value when the ends are equal.
  double share(double value) const;
  // The round values inside the ends, at most `most` of them.
  std::vector<double> ticks(int most) const;
};

}  // namespace tarvik
