#include "plot/paper.h"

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
  // In black and white the second trace of each graph (voltage, speed) is dashed; nothing
  // else is drawn as a line in its colour.
  const Colour second_trace = graph == PrintedGraph::circuit ? colours::kBlue : colours::kGreen;
  return screen_colour == second_trace ? LineStyle::dashed : LineStyle::solid;
}

}  // namespace tarvik
