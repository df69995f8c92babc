#include "toolkit/window_font.h"

#include <QApplication>

namespace tarvik::toolkit {

QFont window_font() {
  QFont font = QApplication::font();
  font.setPointSize(kWindowFontPoints);
  return font;
}

QWidget* with_window_font(QWidget* widget) {
  widget->setFont(window_font());
  return widget;
}

}  // namespace tarvik::toolkit
