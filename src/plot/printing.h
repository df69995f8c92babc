#pragma once
// The printer as the windows see it: a page for a graph, a text printer for the coil report,
// a preview of the full report, and a way to tell the user that a print did not happen. The desktop
// program asks through the print dialog; the command line prints to the files it was given.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plot/drawing_surface.h"
#include "plot/full_report.h"

namespace tarvik {

// Prints lines of text in the printer's current font, one document until end_document.
class TextPrinter {
 public:
  virtual ~TextPrinter() = default;
  virtual double font_size() const = 0;
  virtual void set_font_size(double points) = 0;
  virtual void print_line(std::string_view text) = 0;
  // Returns false when the document could not be produced.
  virtual bool end_document() = 0;
};

// Prints `lines` at `points`, restores the printer's font size and ends the document; false
// when the document could not be produced.
bool print_lines(const std::vector<std::string>& lines, double points, TextPrinter& printer);

class Printing {
 public:
  virtual ~Printing() = default;
  // Empty when the user cancelled or no page can be had.
  virtual std::unique_ptr<PageSurface> open_graph_page() = 0;
  virtual std::unique_ptr<TextPrinter> open_text_printer() = 0;
  // Shows the pages that `lay_out` draws, from which the user may print them or save them as
  // PDF; `lay_out` runs each time the pages are drawn anew. Nothing where there is nobody to
  // show them to.
  using ReportLayout = std::function<bool(ReportPages&)>;
  virtual void preview_report(const ReportLayout&) {}
  // Says why a print did not happen; the program carries on.
  virtual void report_failure(std::string_view message) = 0;
};

}  // namespace tarvik
