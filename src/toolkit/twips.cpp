/*
 * Converts between twips and pixels at the primary screen's logical DPI, read afresh on each call.
 */
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace tarvik::toolkit {

double logical_dpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen 96 dpi is assumed, which makes 15 twips a pixel.
  return screen ? screen->logicalDotsPerInch() : 96.0;
}

// Rounds to the nearest pixel: 100 twips at 96 dpi are 6.67, so 7.
int twips_to_pixels(double twips) {
  return static_cast<int>(std::lround(twips * logical_dpi() / kTwipsPerInch));
}

double pixels_to_twips(int pixels) {
  return pixels * kTwipsPerInch / logical_dpi();
}

QRect twips_rect(double left, double top, double width, double height) {
  return {twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
          twips_to_pixels(height)};
}

QSize twips_size(double width, double height) {
  return {twips_to_pixels(width), twips_to_pixels(height)};
}

}  // namespace tarvik::toolkit
