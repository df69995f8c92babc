#pragma once
// The B-H curve as text rows, the form of a curve file: exactly 39 rows, point 0 first, each
// the H text and the B text separated by one comma (blanks around each text dropped); empty
// lines and lines beginning with '#' are skipped. The command line's --bh-curve file and the
// B-H editor's import read it.

#include <string>
#include <string_view>

#include "core/design.h"

namespace tarvik {

// The blanks dropped around a row's texts, here and in the B-H editor's pasted rows.
inline constexpr std::string_view kCurveBlanks = " \t\r";

struct CurveParse {
  CurveTexts rows;
  std::string problem;  // empty when the text holds a curve
};

// `name` stands for the text in the problem ("the file", or a quoted path).
CurveParse parse_curve_text(std::string_view text, std::string_view name);

}  // namespace tarvik
