#pragma once
// Writes a drawing area's picture to a file: PNG, or PDF with the picture filling a page of
// the area's size, chosen by the file's ending (.png or .pdf, either case). False when the
// ending is neither or the file cannot be written.

#include <QImage>
#include <QString>

namespace tarvik {

bool export_picture(const QImage& picture, double width_twips, double height_twips,
                    const QString& path);

}  // namespace tarvik
