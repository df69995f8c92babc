#pragma once
// The colours of a graph on paper. The screen draws on black, paper is white: what is white
// on screen (frame, time labels, header, projectile line) prints black. In colour mode the
// other colours stay, cyan and the greens in darker shades, except the switch-off line of
// the projectile page, which prints black; in black and white everything prints black, and
// the voltage and speed traces dashed and the position dotted, so that they stand apart from
// current and force.
//
// PaperSurface lets the print commands draw a page with the very functions that draw the
// screen: it passes everything on to the page with the colours turned into paper colours.

#include "plot/drawing_surface.h"
#include "plot/forwarding_surface.h"
#include "sim/run_setup.h"

namespace tarvik {

Colour paper_colour(Colour screen_colour, bool colour_mode, PrintedGraph graph);
LineStyle paper_line_style(Colour screen_colour, bool colour_mode, PrintedGraph graph);

class PaperSurface final : public ForwardingSurface {
 public:
  PaperSurface(DrawingSurface& page, bool colour_mode, PrintedGraph graph)
      : ForwardingSurface(page), colour_mode_(colour_mode), graph_(graph) {}

  void set_colour(Colour colour) override {
    target_.set_colour(paper_colour(colour, colour_mode_, graph_));
    target_.set_line_style(paper_line_style(colour, colour_mode_, graph_));
  }

 private:
  bool colour_mode_;
  PrintedGraph graph_;
};

}  // namespace tarvik
