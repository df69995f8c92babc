#include "core/axis_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace tarvik {
namespace {

constexpr std::array<double, 3> kRoundSteps = {1, 2, 5};
// A tick that the rounding of low / step moved just past an end still belongs to the range.
constexpr double kEndSlack = 1e-9;

// `multiple` times `mantissa` times 10^`exponent`, divided rather than multiplied below 1, so
// that the decimal value comes out as the nearest double.
double decimal_value(double multiple, double mantissa, int exponent) {
  const double whole = multiple * mantissa;
  return exponent >= 0 ? whole * std::pow(10.0, exponent) : whole / std::pow(10.0, -exponent);
}

std::vector<double> linear_ticks(double low, double high, int most) {
  const double span = high - low;
  auto exponent = static_cast<int>(std::floor(std::log10(span / std::max(most, 1))));
  for (;; ++exponent) {
    for (const double mantissa : kRoundSteps) {
      const double step = decimal_value(1, mantissa, exponent);
      const double first = std::ceil(low / step - kEndSlack);
      const double count = std::floor(high / step + kEndSlack) - first + 1;
      if (count > most) continue;
      // Counted in whole steps: far from zero a double step of k would not move k on.
      std::vector<double> ticks;
      for (int i = 0; i < static_cast<int>(count); ++i) {
        const double k = first + i;
        ticks.push_back(k == 0 ? 0.0 : decimal_value(k, mantissa, exponent));
      }
      return ticks;
    }
  }
}

// The powers of ten between the magnitudes `low` and `high`, each times the mantissas.
std::vector<double> decade_ticks(double low, double high, std::span<const double> mantissas) {
  std::vector<double> ticks;
  const auto first = static_cast<int>(std::floor(std::log10(low)));
  const auto last = static_cast<int>(std::ceil(std::log10(high)));
  for (int exponent = first; exponent <= last; ++exponent) {
    for (const double mantissa : mantissas) {
      const double tick = decimal_value(1, mantissa, exponent);
      if (tick >= low * (1 - kEndSlack) && tick <= high * (1 + kEndSlack)) ticks.push_back(tick);
    }
  }
  return ticks;
}

std::vector<double> log_ticks(double low, double high, int most) {
  constexpr std::array<double, 1> kDecades = {1};
  constexpr std::array<double, 9> kEvery = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<double> ticks = decade_ticks(low, high, kDecades);
  if (ticks.size() < 2) return linear_ticks(low, high, most);
  if (std::cmp_greater(ticks.size(), most)) {
    // Too many decades even for one tick each: every n-th of them.
    const std::size_t every = (ticks.size() + static_cast<std::size_t>(most) - 1) /
                              static_cast<std::size_t>(std::max(most, 1));
    std::vector<double> thinned;
    for (std::size_t i = 0; i < ticks.size(); i += every) thinned.push_back(ticks[i]);
    return thinned;
  }
  for (const std::span<const double> mantissas :
       {std::span<const double>(kEvery), std::span<const double>(kRoundSteps)}) {
    std::vector<double> finer = decade_ticks(low, high, mantissas);
    if (std::cmp_less_equal(finer.size(), most)) return finer;
  }
  return ticks;
}

}  // namespace

std::vector<double> axis_ticks(double low, double high, bool log, int most) {
  if (!std::isfinite(low) || !std::isfinite(high)) return {};
  if (low > high) std::swap(low, high);
  if (!(high > low)) return {low};
  most = std::max(most, 1);
  if (log && low * high > 0) {
    // The magnitudes' ticks, with the ends' shared sign.
    const double sign = low < 0 ? -1 : 1;
    std::vector<double> ticks =
        log_ticks(std::fabs(sign < 0 ? high : low), std::fabs(sign < 0 ? low : high), most);
    for (double& tick : ticks) tick *= sign;
    std::sort(ticks.begin(), ticks.end());
    return ticks;
  }
  return linear_ticks(low, high, most);
}

}  // namespace tarvik
