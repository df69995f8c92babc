#pragma once
// The cursor readout of the two graphs. A left click turns its position into a time, redraws
// so that the run samples the circuit and the projectile there, and marks the point with the
// readout; a click with another button places the switch-off time instead, in the
// controlled modes only. The readout has no state of its own: all of it goes through the
// store and one redraw.

#include "plot/readout.h"

namespace tarvik {

class SimulationWindows;

enum class CursorGraph { circuit, projectile };

inline constexpr int kLeftButton = 1;

// The mouse-button-pressed handler of either graph's drawing area; x in twips.
void press_on_graph(SimulationWindows& windows, CursorGraph graph, int button, double x);

// The readout of `graph` at `time_us`, drawn over the last redraw at that time's x;
// `timescale_us` is the timescale that redraw was drawn with.
ReadoutLines draw_readout_at_time(SimulationWindows& windows, CursorGraph graph, double time_us,
                                  double timescale_us);

}  // namespace tarvik
