#pragma once
// The plot area of a graph: the rectangle between its two value axes (0.1 W and 0.9 W) and
// above its time axis (0.9 H), below the band at the top that holds the graph's centred lines
// (the circuit graph's header and heat line, the projectile graph's two data lines). The traces,
// the switch-off line and the cursor line are cut to it, so that they run neither through the
// centred lines nor through the time axis's labels.
//
// The frame places its vertical elements at fractions f of H between 0 and 0.9; below the band
// they are squeezed into the plot area, f mapping to top + (bottom - top) f / 0.9, so that the
// full scale of a value axis stands at the top of the plot area rather than under the band.
// Without a band (top = 0) every fraction keeps its place f H.

#include "plot/clipped.h"
#include "plot/drawing_surface.h"

namespace tarvik {

enum class GraphKind { circuit, projectile };

// The share of the height at which the time axis stands.
inline constexpr double kTimeAxisFraction = 0.9;

struct PlotArea {
  double width = 0, height = 0;  // the surface's
  double left = 0, top = 0, right = 0, bottom = 0;

  // The height of the frame's fraction f of H: squeezed below the band above the time axis,
  // unchanged below it.
  double y(double fraction) const {
    if (fraction >= kTimeAxisFraction) return fraction * height;
    return top + (bottom - top) * fraction / kTimeAxisFraction;
  }
  ClipBox box() const { return {left, top, right, bottom}; }
};

// How many centred lines stand in the band at the top of the graph.
int centred_lines(GraphKind graph);

// The plot area of `graph` drawn on `s`; the band is as high as its lines at the graph font's
// full size, whatever size is in force, and a little more.
PlotArea plot_area(const DrawingSurface& s, GraphKind graph);

// A line cut to the plot area.
void draw_line_in(DrawingSurface& s, const PlotArea& area, double x1, double y1, double x2,
                  double y2);

}  // namespace tarvik
