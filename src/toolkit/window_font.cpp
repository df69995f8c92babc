/*
 * Copies the application font, changes only its point size and sets it on the widget.
 */
#include "toolkit/window_font.h"

#include <QApplication>
#include <QFont>

namespace tarvik::toolkit {

QWidget* with_window_font(QWidget* widget) {
  QFont font = QApplication::font();
  font.setPointSize(kWindowFontPoints);
  widget->setFont(font);
  return widget;
}

}  // namespace tarvik::toolkit
