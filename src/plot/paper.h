#pragma once
// The colours of a graph on paper. The screen draws on black, paper is white: what is white
// on screen (frame, time labels, header, projectile line) prints black. In colour mode the
// other colours stay, cyan and the greens in darker shades, except the switch-off line of
// the projectile page, which prints black; in black and white everything prints black, and
// the voltage and speed traces dashed so that they stand apart from current and force.
//
// PaperSurface lets the print commands draw a page with the very functions that draw the
// screen: it passes everything on to the page with the colours turned into paper colours.

#include "plot/drawing_surface.h"
#include "sim/run_setup.h"

namespace tarvik {

Colour paper_colour(Colour screen_colour, bool colour_mode, PrintedGraph graph);
LineStyle paper_line_style(Colour screen_colour, bool colour_mode, PrintedGraph graph);

class PaperSurface final : public DrawingSurface {
 public:
  PaperSurface(DrawingSurface& page, bool colour_mode, PrintedGraph graph)
      : page_(page), colour_mode_(colour_mode), graph_(graph) {}

  float width() const override { return page_.width(); }
  float height() const override { return page_.height(); }
  void set_colour(Colour colour) override {
    page_.set_colour(paper_colour(colour, colour_mode_, graph_));
    page_.set_line_style(paper_line_style(colour, colour_mode_, graph_));
  }
  void line(float x1, float y1, float x2, float y2) override { page_.line(x1, y1, x2, y2); }
  void circle(float cx, float cy, float radius) override { page_.circle(cx, cy, radius); }
  float text_width(std::string_view text) const override { return page_.text_width(text); }
  float line_height() const override { return page_.line_height(); }
  void set_font_size(float points) override { page_.set_font_size(points); }
  float font_size() const override { return page_.font_size(); }
  void set_line_style(LineStyle style) override { page_.set_line_style(style); }

 protected:
  void erase() override { page_.clear(); }
  void draw_text(float x, float y, std::string_view text) override {
    page_.set_text_position(x, y);
    page_.print_line(text);
  }

 private:
  DrawingSurface& page_;
  bool colour_mode_;
  PrintedGraph graph_;
};

}  // namespace tarvik
