#pragma once
// Printing for the command line: each graph print goes to the PDF file it is given; a print
// that fails is an error of the command line, not a message box.

#include <string>

#include "plot/printing.h"

namespace tarvik::cli {

class CliPrinting : public Printing {
 public:
  // The file the next graph page is written to.
  void set_page_file(std::string path) { page_file_ = std::move(path); }
  std::unique_ptr<PageSurface> open_graph_page() override;
  // The command line writes the report itself, not through the printer dialog.
  std::unique_ptr<TextPrinter> open_text_printer() override { return nullptr; }
  void report_failure(std::string_view) override {}

 private:
  std::string page_file_;
};

}  // namespace tarvik::cli
