#include "plot/clipped.h"

#include <algorithm>
#include <cmath>

#include "sim/numeric.h"

namespace tarvik {
namespace {

constexpr ClipBox kTwipsBox{-kCoordinateLimit, -kCoordinateLimit, kCoordinateLimit,
                            kCoordinateLimit};

// Infinities become large finite values first, so that the clipping arithmetic stays
// finite; the visible part of such a segment is then as good as vertical or horizontal.
double tame(double v) {
  return std::clamp(v, -1e30, 1e30);
}

float limited(double v) {
  return static_cast<float>(std::clamp(v, -kCoordinateLimit, kCoordinateLimit));
}

}  // namespace

bool clip_segment(double& x1, double& y1, double& x2, double& y2, const ClipBox& box) {
  if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return false;
  const auto inside = [&box](double x, double y) {
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
  };
  // nearly every segment of a trace: nothing to cut
  if (inside(x1, y1) && inside(x2, y2)) return true;
  x1 = tame(x1);
  y1 = tame(y1);
  x2 = tame(x2);
  y2 = tame(y2);
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  // Parametric form p(u) = p1 + u (p2 - p1), 0 <= u <= 1, cut by each of the four edges.
  double u_in = 0;
  double u_out = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - box.left, box.right - x1, y1 - box.top, box.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double u = q[i] / p[i];
    if (p[i] < 0) {
      u_in = std::max(u_in, u);
    } else {
      u_out = std::min(u_out, u);
    }
    if (u_in > u_out) return false;
  }
  // Untouched ends keep their exact values, so that consecutive segments still join.
  const double sx = x1;
  const double sy = y1;
  if (u_out < 1) {
    x2 = sx + u_out * dx;
    y2 = sy + u_out * dy;
  }
  if (u_in > 0) {
    x1 = sx + u_in * dx;
    y1 = sy + u_in * dy;
  }
  return true;
}

void draw_line(DrawingSurface& surface, double x1, double y1, double x2, double y2) {
  if (!clip_segment(x1, y1, x2, y2, kTwipsBox)) return;
  surface.line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
               static_cast<float>(y2));
}

void draw_circle(DrawingSurface& surface, double cx, double cy, double radius) {
  if (!all_finite({cx, cy, radius})) return;
  const double reach = kCoordinateLimit + std::fabs(radius);
  if (std::fabs(cx) > reach || std::fabs(cy) > reach) return;
  surface.circle(static_cast<float>(cx), static_cast<float>(cy), limited(radius));
}

void move_text(DrawingSurface& surface, double x, double y) {
  surface.set_text_position(limited(std::isnan(x) ? 0 : x), limited(std::isnan(y) ? 0 : y));
}

void move_text_x(DrawingSurface& surface, double x) {
  surface.set_text_x(limited(std::isnan(x) ? 0 : x));
}

void move_text_y(DrawingSurface& surface, double y) {
  surface.set_text_y(limited(std::isnan(y) ? 0 : y));
}

}  // namespace tarvik
