/*
 * Paints three pictures with QPainter at whatever size is asked for. Coordinates and most pen
 * widths are fractions of that size, so the shapes keep their proportions; later strokes cover
 * earlier ones, which makes the drawing order matter.
 */
#include "mainwin/about_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace tarvik {
namespace {

const QColor kCopper(184, 115, 51);
const QColor kCopperLight(232, 170, 110);
const QColor kTube(90, 90, 100);

// A new pixmap's content is undefined until it is filled, so the icons start from here to keep
// clear corners.
QPixmap transparent(int pixels) {
  QPixmap picture(pixels, pixels);
  picture.fill(Qt::transparent);
  return picture;
}

}  // namespace

QPixmap about_background(QSize size) {
  QPixmap picture(size);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(235, 240, 250));
  sky.setColorAt(1, QColor(190, 205, 230));
  painter.fillRect(picture.rect(), sky);
  // Faint field lines of a coil, centred low on the right.
  painter.setPen(QPen(QColor(160, 178, 210), 1.5));
  const QPointF centre(size.width() * 0.78, size.height() * 0.95);
  // The seventh ellipse reaches 0.42 of the width from a centre at 0.78, so the outer ones are cut
  // off by the right edge, and all by the bottom one.
  for (int i = 1; i <= 7; ++i) {
    const double rx = size.width() * 0.06 * i;
    const double ry = size.height() * 0.05 * i;
    painter.drawEllipse(centre, rx, ry);
  }
  return picture;
}

QPixmap coil_icon(int pixels) {
  QPixmap picture = transparent(pixels);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = pixels;
  // The tube goes first so that the turns lie over it.
  painter.fillRect(QRectF(0.05 * s, 0.42 * s, 0.9 * s, 0.16 * s), kTube);
  const int turns = 6;
  for (int i = 0; i < turns; ++i) {
    // Dividing by turns - 1 puts the first turn at 0.2 and the last at 0.8: for 100 pixels, x is
    // 20, 32, 44, 56, 68, 80.
    const double x = s * (0.2 + 0.6 * i / (turns - 1));
    QRadialGradient shine(QPointF(x - 0.03 * s, 0.35 * s), 0.25 * s);
    shine.setColorAt(0, kCopperLight);
    shine.setColorAt(1, kCopper);
    painter.setPen(QPen(QBrush(shine), 0.07 * s, Qt::SolidLine, Qt::RoundCap));
    // The top is 0.08 further left than the bottom, which slants the turn.
    painter.drawLine(QPointF(x - 0.04 * s, 0.18 * s), QPointF(x + 0.04 * s, 0.82 * s));
  }
  return picture;
}

QPixmap capacitor_picture(int pixels) {
  QPixmap picture = transparent(pixels);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = pixels;
  const QRectF can(0.25 * s, 0.15 * s, 0.5 * s, 0.72 * s);
  QLinearGradient metal(can.left(), 0, can.right(), 0);
  metal.setColorAt(0, QColor(40, 60, 120));
  metal.setColorAt(0.4, QColor(110, 140, 210));
  metal.setColorAt(1, QColor(30, 45, 95));
  painter.setPen(Qt::NoPen);
  painter.setBrush(metal);
  painter.drawRoundedRect(can, 0.06 * s, 0.06 * s);
  painter.setBrush(QColor(200, 200, 205));
  // Centred on the can's top edge: it spans 0.10 to 0.20, half above the body, and reads as a lid.
  painter.drawEllipse(QRectF(can.left(), can.top() - 0.05 * s, can.width(), 0.1 * s));
  painter.setPen(QPen(QColor(170, 170, 175), 0.04 * s));
  // The leads begin at 0.87, the can's lower edge (0.15 + 0.72).
  painter.drawLine(QPointF(0.4 * s, 0.87 * s), QPointF(0.4 * s, 0.98 * s));
  painter.drawLine(QPointF(0.6 * s, 0.87 * s), QPointF(0.6 * s, 0.98 * s));
  return picture;
}

}  // namespace tarvik
