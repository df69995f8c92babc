#include "plot/plot_area.h"

namespace tarvik {
namespace {

// The room, as a share of the height, between the band's last line and the plot area.
constexpr double kBandGap = 0.01;

}  // namespace

int centred_lines(GraphKind) {
  // The circuit graph's header and the heat by element; the projectile's dimensions and its
  // start.
  return 2;
}

PlotArea plot_area(const DrawingSurface& s, GraphKind graph) {
  const double w = s.width();
  const double h = s.height();
  const double full_line = s.line_height() * kGraphFontPoints / s.font_size();
  const double top = centred_lines(graph) * full_line + kBandGap * h;
  return {w, h, 0.1 * w, top, 0.9 * w, kTimeAxisFraction * h};
}

void draw_line_in(DrawingSurface& s, const PlotArea& area, double x1, double y1, double x2,
                  double y2) {
  if (clip_segment(x1, y1, x2, y2, area.box())) draw_line(s, x1, y1, x2, y2);
}

}  // namespace tarvik
