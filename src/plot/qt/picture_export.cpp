#include "plot/qt/picture_export.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "plot/qt/file_bytes.h"

namespace tarvik {
namespace {

bool encode_pdf(const QImage& picture, double width_twips, double height_twips, QIODevice& device) {
  QPdfWriter writer(&device);
  writer.setPageLayout(
      QPageLayout(QPageSize(QSizeF(width_twips / 1440, height_twips / 1440), QPageSize::Inch),
                  QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  painter.drawImage(QRectF(0, 0, writer.width(), writer.height()), picture);
  return painter.end();
}

}  // namespace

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
