/*
 * Reads the H texts of a curve into numbers, finds the first point that breaks the rise, and words
 * that finding for the warning and for the failure cause.
 */
#include "core/curve_rise.h"

#include "core/number_text.h"

namespace tarvik {

CurveArray curve_h_values(const CurveTexts& cells) {
  CurveArray h{};
  for (std::size_t i = 0; i < h.size(); ++i) h[i] = leading_number(cells[i].h);
  return h;
}

std::optional<CurveFall> h_not_rising(const CurveArray& h) {
  // Equal neighbours count as a fall too: 0, 100, 100 reports point 2. Later falls are not looked
  // for.
  for (std::size_t i = 1; i < h.size(); ++i) {
    // Written so that a NaN counts as not rising.
    if (!(h[i] > h[i - 1])) return CurveFall{static_cast<int>(i), h[i], h[i - 1]};
  }
  return std::nullopt;
}

std::string curve_fall_text(const CurveFall& fall) {
  return "H does not rise at point " + std::to_string(fall.point) + " (" + shortest_text(fall.h) +
         " A/m after " + shortest_text(fall.previous) + " A/m)";
}

std::string curve_fall_warning(const CurveFall& fall) {
  return curve_fall_text(fall) + ": the field solver may not converge with this curve";
}

std::string curve_fall_cause(const CurveFall& fall) {
  return "Likely cause: the B-H curve's " + curve_fall_text(fall) + ".";
}

}  // namespace tarvik
