#include "plot/qt/picture_export.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace tarvik {
namespace {

bool export_pdf(const QImage& picture, double width_twips, double height_twips,
                const QString& path) {
  QPdfWriter writer(path);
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
  if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    return export_pdf(picture, width_twips, height_twips, path);
  }
  if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
    return picture.save(path, "PNG");
  }
  return false;
}

}  // namespace tarvik
