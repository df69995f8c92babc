#pragma once
// The About box's pictures, drawn in code: a background, the program's icon (a coil on its
// tube) and a capacitor bank.

#include <QPixmap>
#include <QSize>

namespace tarvik {

QPixmap about_background(QSize size);
QPixmap coil_icon(int pixels);
QPixmap capacitor_picture(int pixels);

}  // namespace tarvik
