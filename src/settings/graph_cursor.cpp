#include "settings/graph_cursor.h"

#include "settings/dina.h"
#include "settings/grafici.h"
#include "settings/simulation_windows.h"

namespace tarvik {
namespace {

// The graph windows exist: a click or a redraw came from them.
toolkit::Window& window_of(SimulationWindows& windows, CursorGraph graph) {
  if (graph == CursorGraph::circuit) return *windows.existing_grafici();
  return *windows.existing_projectile_window();
}

DrawingArea& area_of(SimulationWindows& windows, CursorGraph graph) {
  if (graph == CursorGraph::circuit) return *windows.existing_grafici()->Picture1;
  return *windows.existing_projectile_window()->Picture1;
}

// `fraction` times `timescale_us` is the time the readout's time line shows.
ReadoutLines draw_readout(SimulationWindows& windows, CursorGraph graph, double x, double fraction,
                          double timescale) {
  DrawingSurface& surface = area_of(windows, graph).surface();
  windows.graphs_drawn_over();
  const auto window_width = static_cast<float>(window_of(windows, graph).outer_width());
  if (graph == CursorGraph::circuit) {
    return draw_circuit_readout(surface, windows.store(), x, fraction, timescale, window_width);
  }
  return draw_projectile_readout(surface, windows.store(), x, fraction, timescale, window_width);
}

}  // namespace

void press_on_graph(SimulationWindows& windows, CursorGraph graph, int button, double x) {
  const bool left = button == kLeftButton;
  const auto fraction = time_axis_fraction(x, area_of(windows, graph).surface().width());
  if (!fraction) return;
  // Both graphs share the simulation window's timescale, read before the redraw creates any
  // window; the redraw reads the same text.
  const double timescale = windows.session().timescale_us();
  const double time = *fraction * timescale;
  if (!left) {
    windows.act([time](DesignSession& session) { session.place_switch_off_at(time); });
    return;
  }
  windows.act([time](DesignSession& session) { session.cursor_at(time); });
  draw_readout(windows, graph, x, *fraction, timescale);
}

ReadoutLines draw_readout_at_time(SimulationWindows& windows, CursorGraph graph, double time_us,
                                  double timescale) {
  const double width = area_of(windows, graph).surface().width();
  const double x = timescale == 0 ? 0.1 * width : 0.1 * width + 0.8 * width * time_us / timescale;
  // The time itself as the whole "timescale", so that the time line shows it exactly rather
  // than a fraction multiplied back.
  return draw_readout(windows, graph, x, 1, time_us);
}

}  // namespace tarvik
