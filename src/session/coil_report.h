#pragma once
// The coil calculations report: the designer's texts as they stand, in 38 lines (37 when the
// notes line is "Notes: Ok"), printed at 16 points.

#include <string>
#include <vector>

#include "session/forms.h"

namespace tarvik {

std::vector<std::string> coil_report_lines(const CoilForm& coil);

// The size the report is printed at, in points.
inline constexpr double kReportFontSize = 16;

}  // namespace tarvik
