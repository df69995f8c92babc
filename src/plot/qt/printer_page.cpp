/*
 * Turns a paged paint device, borrowed or owned, into a landscape page for the plotting canvas.
 * The canvas holds the device from construction to destruction, and end_document() finishes the
 * painting. A PDF page is encoded into memory first, and its path is written only if the painting
 * succeeded.
 */
#include "plot/qt/printer_page.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

#include "plot/qt/file_bytes.h"

namespace tarvik {
namespace {

constexpr double kPenWidthInches = 0.25 / 25.4;

double pen_width(const QPagedPaintDevice& device) {
  return kPenWidthInches * device.logicalDpiX();
}

}  // namespace

PrinterPage::PrinterPage(QPagedPaintDevice& device) : PrinterPage(nullptr, device) {}

PrinterPage::PrinterPage(std::unique_ptr<QPagedPaintDevice> owned, QPagedPaintDevice& device)
    : CanvasSurface(Qt::white, pen_width(device)), owned_(std::move(owned)), device_(device) {
  // Set before the canvas gets the device, since a layout changed after painting has begun would
  // not apply to the current page.
  device_.setPageOrientation(QPageLayout::Landscape);
  canvas_.set_device(&device_);
}

PrinterPage::~PrinterPage() {
  // The canvas belongs to the base class and outlives owned_ and document_, so it must let go of
  // the device here.
  canvas_.set_device(nullptr);
}

std::unique_ptr<PrinterPage> PrinterPage::owning(std::unique_ptr<QPagedPaintDevice> device) {
  // Taken before the move empties `device`, which must not be null.
  QPagedPaintDevice& kept = *device;
  return std::unique_ptr<PrinterPage>(new PrinterPage(std::move(device), kept));
}

std::unique_ptr<PrinterPage> PrinterPage::pdf_file(const QString& path) {
  auto document = std::make_unique<QBuffer>();
  document->open(QIODevice::WriteOnly);
  auto writer = std::make_unique<QPdfWriter>(document.get());
  writer->setPageSize(QPageSize(QPageSize::A4));
  writer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  auto page = owning(std::move(writer));
  // Moving the pointer leaves the buffer at the address the writer already holds.
  page->document_ = std::move(document);
  page->document_file_ = path;
  return page;
}

void PrinterPage::set_colour_mode(bool colour) {
  if (auto* printer = dynamic_cast<QPrinter*>(&device_)) {
    printer->setColorMode(colour ? QPrinter::Color : QPrinter::GrayScale);
  }
}

bool PrinterPage::end_document() {
  const bool painted = canvas_.finish(true);
  if (const auto* printer = dynamic_cast<const QPrinter*>(&device_)) {
    return painted && printer->printerState() != QPrinter::Error;
  }
  if (document_) return painted && write_file_bytes(document_file_, document_->data());
  return painted;
}

}  // namespace tarvik
