#include "plot/paper.h"

#include "plot/trace_list.h"

namespace tarvik {

Colour paper_colour(Colour screen_colour, bool colour_mode, PrintedGraph graph) {
  if (!colour_mode || screen_colour == colours::kWhite) return colours::kBlack;
  // The only dark green element of the projectile graph is its switch-off line.
  if (graph == PrintedGraph::projectile && screen_colour == colours::kDarkGreen) {
    return colours::kBlack;
  }
  // The pale colours in darker shades, readable on white.
  if (screen_colour == colours::kCyan) return colours::kPaperCyan;
  if (screen_colour == colours::kGreen) return colours::kPaperGreen;
  if (screen_colour == colours::kLightGreen) return colours::kPaperLightGreen;
  return screen_colour;
}

LineStyle paper_line_style(Colour screen_colour, bool colour_mode, PrintedGraph graph) {
  if (colour_mode) return LineStyle::solid;
  // Nothing else is drawn as a line in a trace's colour.
  const GraphKind printed =
      graph == PrintedGraph::circuit ? GraphKind::circuit : GraphKind::projectile;
  for (const TraceEntry& trace : kTraces) {
    if (trace.graph == printed && trace.colour == screen_colour) return trace.black_and_white;
  }
  return LineStyle::solid;
}

}  // namespace tarvik
