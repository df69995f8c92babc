#include "desktop_printing.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "mainwin/painter_text_printer.h"
#include "mainwin/program_title.h"
#include "plot/qt/printer_page.h"
#include "plot/qt/report_document.h"
#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

constexpr const char* kDefaultPdfName = "tarvik-rlc.pdf";
constexpr const char* kReportPreviewTitle = "Report Preview";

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

// The preview draws the pages on its own printer each time it needs them, and prints them or
// saves them as PDF from its tool bar.
void DesktopPrinting::preview_report(const ReportLayout& lay_out) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, QApplication::activeWindow());
  preview.setWindowTitle(toolkit::to_qstring(kReportPreviewTitle));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&lay_out](QPrinter* pages) {
                     ReportDocument document(*pages);
                     lay_out(document);
                   });
  preview.exec();
}

void DesktopPrinting::report_failure(std::string_view message) {
  QMessageBox::warning(QApplication::activeWindow(), toolkit::to_qstring(kProgramTitle),
                       toolkit::to_qstring(message));
}

}  // namespace tarvik
