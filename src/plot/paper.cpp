#include "plot/paper.h"

namespace tarvik {

Colour paper_colour(Colour screen_colour, bool colour_mode, PrintedGraph graph) {
  if (!colour_mode || screen_colour == colours::kWhite) return colours::kBlack;
  // The only dark green element of the projectile graph is its switch-off line.
  if (graph == PrintedGraph::projectile && screen_colour == colours::kDarkGreen) {
    return colours::kBlack;
  }
  return screen_colour;
}

}  // namespace tarvik
