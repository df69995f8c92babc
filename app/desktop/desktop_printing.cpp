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

namespace tarvik {
namespace {

constexpr const char* kDefaultPdfName = "tarvik-rlc.pdf";

// The printer the user chose in the dialog; none when the dialog was cancelled. With no
// printer installed the dialog starts on printing to a PDF file.
std::unique_ptr<QPrinter> chosen_printer() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    printer->setOutputFileName(QDir(folder).filePath(QString::fromUtf8(kDefaultPdfName)));
  }
  QPrintDialog dialog(printer.get(), QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return printer;
}

// A printed page that keeps its printer alive for as long as it is drawn on.
class OwnedPrinterPage final : public PageSurface {
 public:
  explicit OwnedPrinterPage(std::unique_ptr<QPrinter> printer)
      : printer_(std::move(printer)), page_(*printer_) {}

  void set_colour_mode(bool colour) override { page_.set_colour_mode(colour); }
  bool end_document() override { return page_.end_document(); }
  float width() const override { return page_.width(); }
  float height() const override { return page_.height(); }
  void set_colour(Colour colour) override { page_.set_colour(colour); }
  void line(float x1, float y1, float x2, float y2) override { page_.line(x1, y1, x2, y2); }
  void circle(float cx, float cy, float radius) override { page_.circle(cx, cy, radius); }
  float text_width(std::string_view text) const override { return page_.text_width(text); }
  float line_height() const override { return page_.line_height(); }

 protected:
  void erase() override { page_.clear(); }
  void draw_text(float x, float y, std::string_view text) override {
    page_.set_text_position(x, y);
    page_.print_line(text);
  }

 private:
  std::unique_ptr<QPrinter> printer_;
  PrinterPage page_;
};

}  // namespace

std::unique_ptr<PageSurface> DesktopPrinting::open_graph_page() {
  std::unique_ptr<QPrinter> printer = chosen_printer();
  if (!printer) return nullptr;
  return std::make_unique<OwnedPrinterPage>(std::move(printer));
}

std::unique_ptr<TextPrinter> DesktopPrinting::open_text_printer() {
  std::unique_ptr<QPrinter> printer = chosen_printer();
  if (!printer) return nullptr;
  return std::make_unique<PainterTextPrinter>(std::move(printer));
}

void DesktopPrinting::report_failure(std::string_view message) {
  QMessageBox::warning(QApplication::activeWindow(), QString::fromUtf8(kProgramTitle),
                       QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

}  // namespace tarvik
