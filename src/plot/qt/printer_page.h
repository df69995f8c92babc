#pragma once
// A printed page over a QPrinter or a QPdfWriter, in landscape orientation: the graph
// layout is wider than high. Coordinates are twips from the top-left corner of the
// printable area; lines are 0.25 mm wide; text uses the graph font. The painting starts
// with the first element drawn, after the colour mode has been chosen, and
// end_document() sends the page (false when printing failed or the file could not be
// written).

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QString>
#include <memory>

#include "plot/drawing_surface.h"
#include "plot/qt/canvas_surface.h"

namespace tarvik {

class PrinterPage final : public CanvasSurface<PageSurface> {
 public:
  // The device must outlive the page.
  explicit PrinterPage(QPagedPaintDevice& device);
  // A page that keeps its device alive for as long as it is drawn on.
  static std::unique_ptr<PrinterPage> owning(std::unique_ptr<QPagedPaintDevice> device);
  // An A4 page written to a PDF file.
  static std::unique_ptr<PrinterPage> pdf_file(const QString& path);

  ~PrinterPage() override;
  PrinterPage(const PrinterPage&) = delete;
  PrinterPage& operator=(const PrinterPage&) = delete;

  void set_colour_mode(bool colour) override;
  bool end_document() override;

 private:
  PrinterPage(std::unique_ptr<QPagedPaintDevice> owned, QPagedPaintDevice& device);

  // A PDF file's page is encoded in memory and written whole by end_document, checked;
  // declared first, so that the writer over it goes first.
  std::unique_ptr<QBuffer> document_;
  QString document_file_;
  std::unique_ptr<QPagedPaintDevice> owned_;
  QPagedPaintDevice& device_;
};

}  // namespace tarvik
