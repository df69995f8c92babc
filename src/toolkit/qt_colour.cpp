/*
 * Turns a program colour into a QColor, looking the window-text value up in the application
 * palette on each call.
 */
#include "toolkit/qt_colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace tarvik::toolkit {

QColor to_qcolor(Colour colour) {
  if (colour == colours::kWindowText) return QGuiApplication::palette().color(QPalette::WindowText);
  return {red_of(colour), green_of(colour), blue_of(colour)};
}

}  // namespace tarvik::toolkit
