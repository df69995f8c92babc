#pragma once
// The B-H curve file of --bh-curve: exactly 39 rows, point 0 first, each the H text and the
// B text separated by one comma (blanks around each text dropped); empty lines and lines
// beginning with '#' are skipped.

#include <string>
#include <string_view>

#include "core/design.h"

namespace tarvik::cli {

struct CurveParse {
  CurveTexts rows;
  std::string problem;  // empty when the text holds a curve
};

// `file` names the text in the problem.
CurveParse parse_curve(std::string_view text, const std::string& file);

// Reads and parses the file; throws UsageError naming --bh-curve.
CurveTexts read_curve_file(const std::string& path);

}  // namespace tarvik::cli
