#pragma once
// The coil calculations report: the designer window's texts as they stand, in 38 printed
// lines (37 when the notes line is "Notes: Ok"), printed at 16 points.

#include <string>
#include <vector>

#include "plot/printing.h"

namespace tarvik {

class frmMain;

std::vector<std::string> coil_report_lines(const frmMain& window);

// Prints the lines at 16 points, restores the printer's font size and ends the document;
// false when the document could not be produced.
bool print_report(const std::vector<std::string>& lines, TextPrinter& printer);

}  // namespace tarvik
