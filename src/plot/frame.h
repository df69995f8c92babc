#pragma once
// The frame of both graphs: axis lines and arrowheads, drawn before a run's first step,
// and the ticks, rounded tick labels and letter-by-letter axis titles, drawn after its
// last step. Everything is placed at fractions of the surface's width W and height H, the
// vertical elements above the time axis squeezed into the plot area below the band at the top
// (PlotArea).
//
// Circuit graph: current (left, red) and voltage (right, blue) against time.
// Projectile graph: force (left, cyan) and speed (right, green) against time, both axes
// centred on a zero line; the ranges are assumed symmetric (min = -max).
//
// Frame elements are drawn white: on paper the page's ink turns them black.

#include "plot/drawing_surface.h"
#include "plot/mapping.h"
#include "plot/text_fit.h"

namespace tarvik {

// The full scale the labels of a current or voltage axis count down from, rounded down:
// r = Int(2 v) / 2; above `low` r = Int(v / 2) * 2; above `high` r = Int(v / 20) * 20.
double rounded_full_scale(double value, double low, double high);

void draw_circuit_axes(DrawingSurface& circuit);
void draw_projectile_axes(DrawingSurface& projectile, const GraphScales& scales);
// Clears both surfaces, then draws both sets of axes.
void draw_axes(DrawingSurface& circuit, DrawingSurface& projectile, const GraphScales& scales);

// The row under the time axis's labels that holds its title "Time [us]": its top, the font
// size it is printed in and the title's box. The legend shares the row.
struct TimeRow {
  double y = 0;
  float font_size = kGraphFontPoints;
  TextBox title;
};

// Each returns the row under its time axis.
TimeRow draw_circuit_scales(DrawingSurface& circuit, const GraphScales& scales);
TimeRow draw_projectile_scales(DrawingSurface& projectile, const GraphScales& scales);

}  // namespace tarvik
