#pragma once
// The graph cursor: a click position turned into a time, and the marks and readout lines
// drawn on top of a finished redraw.

#include <optional>
#include <string>

#include "core/store.h"
#include "plot/drawing_surface.h"

namespace tarvik {

// The fraction of the time axis at x on a drawing area `width` wide (the axis runs from
// 0.1 W to 0.9 W); empty outside [0, 1], where a click does nothing.
std::optional<double> time_axis_fraction(double x, double width);

// The readout lines exactly as drawn: "Time=", then "Current="/"Voltage=" on the circuit
// graph or "Force="/"Speed=" on the projectile graph, which also shows "Position=" (mm) one
// line above the time. A value that is not
// finite after the display rounding reads " n/a", keeping its unit.
struct ReadoutLines {
  std::string time;
  std::string first;
  std::string second;
  std::string third;  // the projectile's position; empty on the circuit graph
};

// Where the readout's lines end, from half the height down at the graph font's full
// size: the result texts keep below it.
double readout_bottom(const DrawingSurface& surface);

// Draws the amber cursor line at x, the circles on the two traces (radii 0.01 and 0.005 of
// `window_width`, the outer width of the window holding the area) and the readout lines.
// `fraction` is the click's time-axis fraction and `timescale_us` the timescale.
ReadoutLines draw_circuit_readout(DrawingSurface& surface, const Store& store, double x,
                                  double fraction, double timescale_us, float window_width);
ReadoutLines draw_projectile_readout(DrawingSurface& surface, const Store& store, double x,
                                     double fraction, double timescale_us, float window_width);

// The lines alone, as a readout at `time_us` draws them.
ReadoutLines circuit_readout_lines(const Store& store, double time_us);
ReadoutLines projectile_readout_lines(const Store& store, double time_us);

}  // namespace tarvik
