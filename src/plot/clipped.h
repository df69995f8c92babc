#pragma once
// Drawing with double-precision coordinates on a single-precision surface.
//
// A trace that diverges reaches coordinates such as 1e300, and a NaN can come out of a run
// that broke down. Neither may reach a surface: converting them to float is undefined or
// infinite, and a painter slows down or misdraws on huge coordinates. So every element is
// first cut to a generous box (far beyond any real drawing area, so what is visible keeps
// its exact geometry), and an element with a NaN coordinate is left out.

#include "plot/drawing_surface.h"

namespace tarvik {

// Half the side of the box around the origin that all coordinates are cut to, in twips
// (about 170 m), far beyond any window or page.
inline constexpr double kCoordinateLimit = 1e7;

struct ClipBox {
  double left, top, right, bottom;
};

// Cuts the segment to the box (Liang-Barsky); false when nothing of it lies inside or a
// coordinate is NaN.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, const ClipBox& box);

void draw_line(DrawingSurface& surface, double x1, double y1, double x2, double y2);
void draw_circle(DrawingSurface& surface, double cx, double cy, double radius);
void move_text(DrawingSurface& surface, double x, double y);
void move_text_x(DrawingSurface& surface, double x);
void move_text_y(DrawingSurface& surface, double y);

}  // namespace tarvik
