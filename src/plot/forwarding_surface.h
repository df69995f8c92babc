#pragma once
// A drawing surface that passes everything on to another one, as the base of the surfaces
// that change one thing on the way: paper colours, or a rectangle of a page.

#include "plot/drawing_surface.h"

namespace tarvik {

class ForwardingSurface : public DrawingSurface {
 public:
  explicit ForwardingSurface(DrawingSurface& target) : target_(target) {}

  float width() const override { return target_.width(); }
  float height() const override { return target_.height(); }
  void set_colour(Colour colour) override { target_.set_colour(colour); }
  void line(float x1, float y1, float x2, float y2) override { target_.line(x1, y1, x2, y2); }
  void circle(float cx, float cy, float radius) override { target_.circle(cx, cy, radius); }
  float text_width(std::string_view text) const override { return target_.text_width(text); }
  float line_height() const override { return target_.line_height(); }
  void set_font_size(float points) override { target_.set_font_size(points); }
  float font_size() const override { return target_.font_size(); }
  void set_line_style(LineStyle style) override { target_.set_line_style(style); }

 protected:
  void erase() override { target_.clear(); }
  void draw_text(float x, float y, std::string_view text) override {
    target_.set_text_position(x, y);
    target_.print_line(text);
  }

  DrawingSurface& target_;
};

}  // namespace tarvik
