#include "sweepwin/sweep_scale.h"

#include <cmath>

#include "core/axis_ticks.h"

namespace tarvik {

double SweepScale::share(double value) const {
  if (from == to) return 0.5;
  // A logarithmic sweep's ends share their sign, so the ratios are positive.
  if (log && from * to > 0) return std::log(value / from) / std::log(to / from);
  return (value - from) / (to - from);
}

std::vector<double> SweepScale::ticks(int most) const {
  return axis_ticks(from, to, log, most);
}

}  // namespace tarvik
