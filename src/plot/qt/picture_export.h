#pragma once
// Graphs as picture files.
//
// export_picture writes a drawing area's picture as it stands: PNG, or PDF with the picture
// filling a page of the area's size, chosen by the file's ending (.png or .pdf, either case).
// False when the ending is neither or the file cannot be written.
//
// PictureFile is a drawing surface that a graph is drawn on anew, at any size: PNG as pixels,
// SVG as vectors (lines, circles and text), both black as the screen is, and PDF as a white
// vector page sized in millimetres, for paper colours. Each is drawn at the resolution of the
// screen the graph is shown on, so that text and lines keep the sizes they have there; a
// vector line is one such pixel wide. save() encodes the picture and writes the file in one
// go.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

#include "core/colours.h"
#include "plot/drawing_surface.h"
#include "plot/qt/canvas_surface.h"

namespace tarvik {

bool export_picture(const QImage& picture, double width_twips, double height_twips,
                    const QString& path);

enum class PictureFormat { png, svg, pdf };

// The format of a file's ending (.png, .svg or .pdf, either case); none for another ending.
std::optional<PictureFormat> picture_format(const QString& path);

class PictureFile final : public CanvasSurface<DrawingSurface> {
 public:
  // The largest width or height, in pixels: beyond any screen, yet within memory.
  static constexpr int kLargestSide = 8192;
  // The largest side of a PDF page, in millimetres: PDF's own limit is 200 inches.
  static constexpr double kLargestPageMm = 5000;

  // A PNG or SVG picture. `pixels` is cut to 1 to kLargestSide on each side; `dpi`: the
  // screen's pixels per inch.
  PictureFile(PictureFormat format, QSize pixels, double dpi);
  // A PDF page, each side cut to 1 to kLargestPageMm.
  PictureFile(QSizeF millimetres, double dpi);
  ~PictureFile() override;
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;

  // False when the picture could not be painted or the file cannot be written.
  bool save(const QString& path);

  float merge_width() const override;
  // The picture shows the graph as the screen does, in the screen's colours.
  void set_colour(Colour colour) override { canvas_.set_colour(on_screen(colour)); }

 private:
  PictureFormat format_;
  QSize size_;
  double dpi_;
  // The encoded document of SVG and PDF, which their devices write as they are painted;
  // declared first, so that the devices over it go first.
  QByteArray document_;
  QBuffer buffer_;
  QImage image_;
  std::unique_ptr<QPaintDevice> vectors_;
};

}  // namespace tarvik
