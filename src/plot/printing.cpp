/*
 * Prints lines as one document, putting the font size back before ending it, so a failed document
 * leaves it restored too.
 */
#include "plot/printing.h"

namespace tarvik {

bool print_lines(const std::vector<std::string>& lines, double points, TextPrinter& printer) {
  const double font_size = printer.font_size();
  printer.set_font_size(points);
  for (const std::string& line : lines) printer.print_line(line);
  printer.set_font_size(font_size);
  return printer.end_document();
}

}  // namespace tarvik
