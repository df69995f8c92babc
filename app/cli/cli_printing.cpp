/*
 * Sends a printed graph page to a PDF at the temporary path outputs_ gives for page_file_.
 */
#include "cli_printing.h"

#include <QString>

#include "plot/qt/printer_page.h"

namespace tarvik::cli {

std::unique_ptr<PageSurface> CliPrinting::open_graph_page() {
  return PrinterPage::pdf_file(QString::fromStdString(outputs_.temp_path(page_file_)));
}

}  // namespace tarvik::cli
