#pragma once
// The B-H curve as text rows "H,B", the form a curve file takes: 39 rows, point 0 first,
// the two texts separated by one comma with the blanks around each dropped; empty lines
// and lines beginning with '#' are skipped. Pasted rows are more lenient: a tab or a comma
// separates the columns, and one column alone is allowed.

#include <string>
#include <string_view>
#include <vector>

#include "core/design.h"

namespace tarvik {

// The table as a curve file: a comment line naming the columns, then one row per point.
std::string curve_csv(const CurveTexts& curve);

// The rows of a pasted text, each the texts of its columns, blanks around them dropped.
std::vector<std::vector<std::string>> pasted_rows(std::string_view text);

}  // namespace tarvik
