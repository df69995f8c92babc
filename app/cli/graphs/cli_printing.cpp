/*
 * Opens each graph print as a PDF page at the path last set.
 */
#include "graphs/cli_printing.h"

#include <QString>

#include "plot/qt/printer_page.h"

namespace tarvik::cli {

std::unique_ptr<PageSurface> CliPrinting::open_graph_page() {
  return PrinterPage::pdf_file(QString::fromStdString(page_file_));
}

}  // namespace tarvik::cli
