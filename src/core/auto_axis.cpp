#include "core/auto_axis.h"

#include <array>
#include <cmath>

namespace tarvik {
namespace {

constexpr std::array<double, 3> kRoundSteps = {1, 2, 5};
// Below this fraction of the top the trace is too flat to read.
constexpr double kSmallestShare = 0.2;

}  // namespace

double round_axis_top(double peak) {
  double decade = std::pow(10.0, std::floor(std::log10(peak)));
  // A peak just below a power of ten may round its logarithm up: start one decade lower.
  if (decade > peak) decade /= 10;
  for (;;) {
    for (const double step : kRoundSteps) {
      if (step * decade >= peak) return step * decade;
    }
    decade *= 10;
  }
}

std::optional<double> fitted_axis_top(double top, double peak) {
  if (!(peak > 0) || !std::isfinite(peak)) return {};
  if (peak <= top && peak >= kSmallestShare * top) return {};
  return round_axis_top(peak);
}

}  // namespace tarvik
