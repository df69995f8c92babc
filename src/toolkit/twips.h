#pragma once
// Sizes and positions are designed in twips (1/1440 inch); the screen's logical DPI maps
// them to pixels, so a window keeps its designed proportions on any screen.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarvik::toolkit {

inline constexpr double kTwipsPerInch = 1440;

double logical_dpi();
int twips_to_pixels(double twips);
double pixels_to_twips(int pixels);
QRect twips_rect(double left, double top, double width, double height);
QSize twips_size(double width, double height);

}  // namespace tarvik::toolkit
