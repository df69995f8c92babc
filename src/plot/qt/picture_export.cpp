/*
 * Turns graphs into PNG, SVG or PDF bytes in memory and hands them to write_file_bytes only once
 * encoding has succeeded. A finished image goes through export_picture in one call. A PictureFile
 * instead gives its canvas a device to draw on: an image for PNG, or a vector device that fills
 * document_ through buffer_. Drawing has to be complete before save(), which ends the painting.
 */
#include "plot/qt/picture_export.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "plot/qt/file_bytes.h"

namespace tarvik {
namespace {

// The page takes its size from the twips, 1440 to the inch, so 11520 by 8640 gives 8 by 6 inches.
// The picture is stretched over the whole page, whatever its own proportions.
bool encode_pdf(const QImage& picture, double width_twips, double height_twips, QIODevice& device) {
  QPdfWriter writer(&device);
  writer.setPageLayout(
      QPageLayout(QPageSize(QSizeF(width_twips / 1440, height_twips / 1440), QPageSize::Inch),
                  QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  painter.drawImage(QRectF(0, 0, writer.width(), writer.height()), picture);
  // Ending the painter completes the PDF, so its result counts as the encoding's.
  return painter.end();
}

// Lines of vector pictures are one screen pixel wide: a hairline of width 0 is drawn too thin
// by some viewers, and not at all by SVG renderers.
constexpr double kVectorPenWidth = 1;
constexpr double kPixelPenWidth = 0;

// Each side is cut on its own, so 10000 by 600 becomes 8192 by 600 and the proportions change. A
// side of 0 becomes 1, as an image without pixels would be null.
QSize within_limits(QSize pixels) {
  const auto side = [](int n) { return std::clamp(n, 1, PictureFile::kLargestSide); };
  return {side(pixels.width()), side(pixels.height())};
}

QSizeF page_within_limits(QSizeF millimetres) {
  const auto side = [](double mm) { return std::clamp(mm, 1.0, PictureFile::kLargestPageMm); };
  return {side(millimetres.width()), side(millimetres.height())};
}

std::unique_ptr<QPaintDevice> svg_device(QSize pixels, double dpi, QBuffer& buffer) {
  auto svg = std::make_unique<QSvgGenerator>();
  svg->setOutputDevice(&buffer);
  svg->setSize(pixels);
  svg->setViewBox(QRect(QPoint(0, 0), pixels));
  svg->setResolution(static_cast<int>(std::lround(dpi)));
  return svg;
}

// The exact size asked: a near standard size would otherwise take its place.
std::unique_ptr<QPaintDevice> pdf_device(QSizeF millimetres, double dpi, QBuffer& buffer) {
  auto pdf = std::make_unique<QPdfWriter>(&buffer);
  // At the screen's resolution a pen width of 1 is one screen pixel; at the writer's much finer
  // default it would be far thinner.
  pdf->setResolution(static_cast<int>(std::lround(dpi)));
  pdf->setPageLayout(
      QPageLayout(QPageSize(millimetres, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                  QPageLayout::Portrait, QMarginsF()));
  return pdf;
}

// The generator gives the drawing's size in millimetres, rounded, which renderers turn into
// one pixel more than the picture has; the size in pixels is exact.
void give_size_in_pixels(QByteArray& svg, QSize pixels) {
  static const QRegularExpression size(QStringLiteral(R"(<svg width="[^"]*" height="[^"]*")"));
  QString text = QString::fromUtf8(svg);
  const QRegularExpressionMatch found = size.match(text);
  if (!found.hasMatch()) return;
  text.replace(
      found.capturedStart(), found.capturedLength(),
      QStringLiteral(R"(<svg width="%1" height="%2")").arg(pixels.width()).arg(pixels.height()));
  svg = text.toUtf8();
}

}  // namespace

std::optional<PictureFormat> picture_format(const QString& path) {
  const auto ends = [&path](const char* ending) {
    return path.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
  };
  if (ends(".png")) return PictureFormat::png;
  if (ends(".svg")) return PictureFormat::svg;
  if (ends(".pdf")) return PictureFormat::pdf;
  return std::nullopt;
}

PictureFile::PictureFile(PictureFormat format, QSize pixels, double dpi)
    : CanvasSurface(Qt::black, format == PictureFormat::png ? kPixelPenWidth : kVectorPenWidth),
      format_(format),
      size_(within_limits(pixels)),
      dpi_(dpi),
      buffer_(&document_) {
  buffer_.open(QIODevice::WriteOnly);
  if (format == PictureFormat::png) {
    image_ = QImage(size_, QImage::Format_RGB32);
    image_.fill(Qt::black);
    // The canvas converts twips by the device's logical resolution, which an image derives from
    // its dots per metre: 96 dpi gives 3779.5, rounded to 3780, which reads back as 96.
    const int dots_per_metre = static_cast<int>(std::lround(dpi / 0.0254));
    image_.setDotsPerMeterX(dots_per_metre);
    image_.setDotsPerMeterY(dots_per_metre);
    canvas_.set_device(&image_);
  } else {
    vectors_ = svg_device(size_, dpi, buffer_);
    canvas_.set_device(vectors_.get());
  }
}

// size_ stays unset here, as only PNG and SVG use it.
PictureFile::PictureFile(QSizeF millimetres, double dpi)
    : CanvasSurface(Qt::white, kVectorPenWidth),
      format_(PictureFormat::pdf),
      dpi_(dpi),
      buffer_(&document_) {
  buffer_.open(QIODevice::WriteOnly);
  vectors_ = pdf_device(page_within_limits(millimetres), dpi, buffer_);
  canvas_.set_device(vectors_.get());
}

PictureFile::~PictureFile() {
  // canvas_ belongs to the base class and so outlives the image, the vector device and the buffer;
  // its painting has to end while they still exist.
  canvas_.set_device(nullptr);
}

float PictureFile::merge_width() const {
  // One pixel in twips: 15 at 96 dpi.
  return static_cast<float>(1440 / dpi_);
}

bool PictureFile::save(const QString& path) {
  // A page that nothing was drawn on is still a picture, of the background.
  if (!canvas_.finish(true)) return false;
  if (format_ == PictureFormat::png && !image_.save(&buffer_, "PNG")) return false;
  // This replaces the bytes the generator wrote through buffer_, so it has to wait until finish()
  // has ended the painting.
  if (format_ == PictureFormat::svg) give_size_in_pixels(document_, size_);
  return write_file_bytes(path, document_);
}

// The size in twips matters only to PDF; a PNG keeps the picture's own pixels.
bool export_picture(const QImage& picture, double width_twips, double height_twips,
                    const QString& path) {
  if (picture.isNull()) return false;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool encoded = false;
  if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    encoded = encode_pdf(picture, width_twips, height_twips, buffer);
  } else if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
    encoded = picture.save(&buffer, "PNG");
  }
  return encoded && write_file_bytes(path, bytes);
}

}  // namespace tarvik
