/*
 * Gives a paged device the report's layout and lets the canvas paint on it page by page. A failed
 * page is remembered in pages_made_ and reported by end_document(), which comes last and, for a
 * PDF file, writes the buffered bytes only if all the painting succeeded.
 */
#include "plot/qt/report_document.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "plot/qt/file_bytes.h"

namespace tarvik {
namespace {

constexpr double kPenWidthMm = 0.2;

QPagedPaintDevice& with_report_layout(QPagedPaintDevice& device) {
  const double m = kReportMarginMm;
  device.setPageLayout(
      QPageLayout(QPageSize(QSizeF(kReportPageWidthMm, kReportPageHeightMm), QPageSize::Millimeter),
                  QPageLayout::Portrait, QMarginsF(m, m, m, m), QPageLayout::Millimeter));
  return device;
}

// In device pixels, as the canvas expects: at 1200 dpi, 0.2 / 25.4 * 1200 is about 9.4.
double pen_width(const QPagedPaintDevice& device) {
  return kPenWidthMm / 25.4 * device.logicalDpiX();
}

}  // namespace

ReportDocument::ReportDocument(QPagedPaintDevice& device)
    : ReportDocument(nullptr, {}, nullptr, device) {}

// The layout is set while the base class is built, before any painting can begin on the device.
ReportDocument::ReportDocument(std::unique_ptr<QBuffer> file_bytes, QString file,
                               std::unique_ptr<QPagedPaintDevice> owned, QPagedPaintDevice& device)
    : CanvasSurface(Qt::white, pen_width(with_report_layout(device))),
      file_bytes_(std::move(file_bytes)),
      file_(std::move(file)),
      owned_(std::move(owned)),
      device_(device) {
  canvas_.set_device(&device_);
}

std::unique_ptr<ReportDocument> ReportDocument::pdf_file(const QString& path) {
  auto bytes = std::make_unique<QBuffer>();
  bytes->open(QIODevice::WriteOnly);
  auto writer = std::make_unique<QPdfWriter>(bytes.get());
  // Taken before the writer is moved from, since the pointer is null afterwards.
  QPagedPaintDevice& device = *writer;
  return std::unique_ptr<ReportDocument>(
      new ReportDocument(std::move(bytes), path, std::move(writer), device));
}

ReportDocument::~ReportDocument() {
  canvas_.set_device(nullptr);
}

void ReportDocument::new_page() {
  // The canvas is asked first, so a page is still begun after an earlier failure, yet that failure
  // sticks.
  pages_made_ = canvas_.new_page(device_) && pages_made_;
}

bool ReportDocument::end_document() {
  const bool painted = canvas_.finish(true) && pages_made_;
  if (file_bytes_) return painted && write_file_bytes(file_, file_bytes_->data());
  return painted;
}

}  // namespace tarvik
