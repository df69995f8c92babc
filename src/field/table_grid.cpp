#include "field/table_grid.h"

#include <algorithm>
#include <cmath>

namespace tarvik {
namespace {

constexpr double kNoEstimate = 100;     // A
constexpr double kCurrentMargin = 1.5;  // the highest current over the estimated peak
constexpr double kLadderBase = 100;     // A
constexpr double kFineReach = 2;        // fine points within this many spacings of an end

}  // namespace

TableGrid table_grid(const FieldCoil& coil, const FieldProjectile& projectile,
                     double start_position, double peak_current, const GridSettings& settings) {
  const double h = settings.spacing;
  const double lw = coil.winding_length;
  const double lp = projectile.length;
  const double last = (lw + lp) / 2 + std::max(lp, lw) / 2;
  const double first = std::min(start_position - h, -last);
  const double ends[] = {-(lw + lp) / 2, -std::fabs(lw - lp) / 2, std::fabs(lw - lp) / 2,
                         (lw + lp) / 2};

  TableGrid grid;
  // Whole spacings outward, so that both ends are on the coarse grid.
  const auto k_first = 2 * static_cast<long>(std::floor(first / h));
  const auto k_last = 2 * static_cast<long>(std::ceil(last / h));
  for (long k = k_first; k <= k_last; ++k) {
    const double x = static_cast<double>(k) * (h / 2);
    const bool near_end = std::any_of(std::begin(ends), std::end(ends), [&](double e) {
      return std::fabs(x - e) <= kFineReach * h + 1e-12;
    });
    if (k % 2 == 0 || near_end) grid.positions.push_back(x);
  }

  // 1.5 Ipk rounded up to the ladder 100 A * 2^(k/4), k whole, so that a small change of the
  // estimate keeps the grid.
  const double wanted = kCurrentMargin * (peak_current > 0 ? peak_current : kNoEstimate);
  const double top = kLadderBase * std::exp2(std::ceil(4 * std::log2(wanted / kLadderBase)) / 4);
  const int n = std::max(settings.current_count, 1);
  for (int k = 0; k < n; ++k) {
    grid.currents.push_back(top * std::pow(static_cast<double>(k + 1) / n, 2));
  }
  return grid;
}

double air_radius_for(const FieldCoil& coil, const FieldProjectile& projectile,
                      const std::vector<double>& positions) {
  // Four times the coil's outer radius, or more for a long coil or a far projectile.
  double reach = 0;
  for (const double x : positions) reach = std::max(reach, std::fabs(x) + projectile.length / 2);
  return std::max({4 * coil.outer_radius, 2 * coil.winding_length, 1.25 * reach + 0.002});
}

}  // namespace tarvik
