/*
 * Asks for a printer in a modal dialog and hands the chosen QPrinter, with its ownership, to the
 * page or text printer that draws on it. Both open functions run the dialog anew at each call and
 * return null when the user cancels, so a caller must test the result before drawing.
 */
#include "desktop_printing.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "mainwin/painter_text_printer.h"
#include "mainwin/program_title.h"
#include "plot/qt/printer_page.h"
#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

constexpr const char* kDefaultPdfName = "tarvik-rlc.pdf";

// The printer the user chose in the dialog; none when the dialog was cancelled. With no
// printer installed the dialog starts on printing to a PDF file.
std::unique_ptr<QPrinter> chosen_printer() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Done before the dialog is built on this printer, so that it opens with the format and a file
  // in the documents folder already set.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    printer->setOutputFileName(QDir(folder).filePath(toolkit::to_qstring(kDefaultPdfName)));
  }
  // The dialog keeps a plain pointer to the printer and writes the user's choices into it, so the
  // printer has to outlive the dialog.
  QPrintDialog dialog(printer.get(), QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return printer;
}

}  // namespace

std::unique_ptr<PageSurface> DesktopPrinting::open_graph_page() {
  std::unique_ptr<QPrinter> printer = chosen_printer();
  if (!printer) return nullptr;
  return PrinterPage::owning(std::move(printer));
}

std::unique_ptr<TextPrinter> DesktopPrinting::open_text_printer() {
  std::unique_ptr<QPrinter> printer = chosen_printer();
  if (!printer) return nullptr;
  return std::make_unique<PainterTextPrinter>(std::move(printer));
}

void DesktopPrinting::report_failure(std::string_view message) {
  QMessageBox::warning(QApplication::activeWindow(), toolkit::to_qstring(kProgramTitle),
                       toolkit::to_qstring(message));
}

}  // namespace tarvik
