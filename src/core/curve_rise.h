#pragma once
// Where a B-H curve's H stops rising. The custom magnetization model reads the points in index
// order, and the field solver's Newton iterations follow B(H) only where H rises with B: a
// point whose H is not above the one before it (a typing slip, a row typed out of order, the
// table's rest left at zero) makes the law fold back, and the solver then usually fails to
// converge. The B-H editor warns about it as the curve is typed, and a field table that could
// not be computed names it as the likely cause.

#include <optional>
#include <string>

#include "core/design.h"
#include "core/store.h"

namespace tarvik {

struct CurveFall {
  int point = 0;        // the first point whose H is not above its predecessor's
  double h = 0;         // its H, A/m
  double previous = 0;  // the predecessor's H, A/m
};

// The cells' H values, A/m, by the leading-number parse of each text.
CurveArray curve_h_values(const CurveTexts& cells);

std::optional<CurveFall> h_not_rising(const CurveArray& h);

// "H does not rise at point 12 (500 A/m after 600 A/m)".
std::string curve_fall_text(const CurveFall& fall);
// The B-H editor's warning, and the likely cause of a field table that failed with the curve.
std::string curve_fall_warning(const CurveFall& fall);
std::string curve_fall_cause(const CurveFall& fall);

}  // namespace tarvik
