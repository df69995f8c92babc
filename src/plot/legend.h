#pragma once
// The legend of a graph, on the row under its time axis: a short line in each trace's colour
// (and in its line style on a black-and-white page) followed by the trace's name, for every
// trace of the graph in the order of kTraces, then the previous run's faded line where it is
// drawn. The entries fill the row left of the time axis's title, then right of it, at the
// largest font size at which they all fit the row's size, keeping a margin from the title and
// from the edges; at the smallest size what does not fit runs on past the right edge.

#include <string_view>
#include <vector>

#include "core/colours.h"
#include "plot/frame.h"
#include "plot/plot_area.h"

namespace tarvik {

struct LegendEntry {
  std::string_view name;
  Colour colour;
};

std::vector<LegendEntry> legend_entries(GraphKind graph, bool previous_run);

// The boxes of the entries' lines and names, in drawing order.
std::vector<TextBox> draw_legend(DrawingSurface& s, const TimeRow& row,
                                 const std::vector<LegendEntry>& entries);

}  // namespace tarvik
