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
#include "plot/qt/painter_canvas.h"

namespace tarvik {

class PrinterPage final : public PageSurface {
 public:
  // The device must outlive the page.
  explicit PrinterPage(QPagedPaintDevice& device);
  // A page that keeps its device alive for as long as it is drawn on.
  static std::unique_ptr<PrinterPage> owning(std::unique_ptr<QPagedPaintDevice> device);
  // An A4 page written to a PDF file.
  static std::unique_ptr<PrinterPage> pdf_file(const QString& path);

  void set_colour_mode(bool colour) override;
  bool end_document() override;

  float width() const override { return canvas_.width_twips(); }
  float height() const override { return canvas_.height_twips(); }
  void set_colour(Colour colour) override { canvas_.set_colour(colour); }
  void line(float x1, float y1, float x2, float y2) override { canvas_.line(x1, y1, x2, y2); }
  void circle(float cx, float cy, float radius) override { canvas_.circle(cx, cy, radius); }
  float text_width(std::string_view text) const override { return canvas_.text_width(text); }
  float line_height() const override { return canvas_.line_height(); }

 protected:
  void erase() override { canvas_.erase(); }
  void draw_text(float x, float y, std::string_view text) override { canvas_.text(x, y, text); }

 private:
  PrinterPage(std::unique_ptr<QPagedPaintDevice> owned, QPagedPaintDevice& device);

  // A PDF file's page is encoded in memory and written whole by end_document, checked;
  // declared first, so that the writer over it goes first.
  std::unique_ptr<QBuffer> document_;
  QString document_file_;
  std::unique_ptr<QPagedPaintDevice> owned_;
  QPagedPaintDevice& device_;
  PainterCanvas canvas_;
};

}  // namespace tarvik
