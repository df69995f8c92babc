#pragma once
// The full report's pages over a QPrinter (the report preview) or a PDF file: A4 portrait,
// white, with the report's margins, its lines 0.2 mm wide and its text in the graph font.
// Coordinates are twips from the top-left corner inside the margins. A PDF file is encoded
// in memory and written whole by end_document, checked.

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QString>
#include <memory>

#include "plot/full_report.h"
#include "plot/qt/canvas_surface.h"

namespace tarvik {

class ReportDocument final : public CanvasSurface<ReportPages> {
 public:
  // The device must outlive the document; its page layout becomes the report's.
  explicit ReportDocument(QPagedPaintDevice& device);
  static std::unique_ptr<ReportDocument> pdf_file(const QString& path);

  ~ReportDocument() override;
  ReportDocument(const ReportDocument&) = delete;
  ReportDocument& operator=(const ReportDocument&) = delete;

  void new_page() override;
  bool end_document() override;

 private:
  ReportDocument(std::unique_ptr<QBuffer> file_bytes, QString file,
                 std::unique_ptr<QPagedPaintDevice> owned, QPagedPaintDevice& device);

  // Declared first, so that the writer over it goes first.
  std::unique_ptr<QBuffer> file_bytes_;
  QString file_;
  std::unique_ptr<QPagedPaintDevice> owned_;
  QPagedPaintDevice& device_;
  bool pages_made_ = true;
};

}  // namespace tarvik
