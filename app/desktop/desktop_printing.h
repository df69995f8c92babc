#pragma once
// Printing for the desktop program: every print asks through the print dialog, which lists
// the installed printers and always offers printing to a PDF file; a failure or a cancelled
// dialog is said in a message box and the program carries on.

#include "plot/printing.h"

namespace tarvik {

class DesktopPrinting final : public Printing {
 public:
  std::unique_ptr<PageSurface> open_graph_page() override;
  std::unique_ptr<TextPrinter> open_text_printer() override;
  void preview_report(const ReportLayout& lay_out) override;
  void report_failure(std::string_view message) override;
};

}  // namespace tarvik
