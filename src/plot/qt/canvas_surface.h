#pragma once
// A drawing surface of any kind (`Base`: DrawingSurface or PageSurface) whose every operation
// goes to a PainterCanvas: the printed page and the picture file.
//
// The canvas is a base-class member, so it outlives the devices a derived class keeps; such a
// class ends painting in its destructor (canvas_.set_device(nullptr)) while its device exists.

#include <QColor>
#include <string_view>

#include "plot/drawing_surface.h"
#include "plot/qt/painter_canvas.h"

namespace tarvik {

template <class Base>
class CanvasSurface : public Base {
 public:
  float width() const override { return canvas_.width_twips(); }
  float height() const override { return canvas_.height_twips(); }
  void set_colour(Colour colour) override { canvas_.set_colour(colour); }
  void line(float x1, float y1, float x2, float y2) override { canvas_.line(x1, y1, x2, y2); }
  void circle(float cx, float cy, float radius) override { canvas_.circle(cx, cy, radius); }
  float text_width(std::string_view text) const override { return canvas_.text_width(text); }
  float line_height() const override { return canvas_.line_height(); }
  void set_font_size(float points) override { canvas_.set_font_size(points); }
  float font_size() const override { return canvas_.font_size(); }
  void set_line_style(LineStyle style) override { canvas_.set_line_style(style); }

 protected:
  CanvasSurface(QColor background, double pen_width) : canvas_(background, pen_width) {}

  void erase() override { canvas_.erase(); }
  void draw_text(float x, float y, std::string_view text) override { canvas_.text(x, y, text); }

  PainterCanvas canvas_;
};

}  // namespace tarvik
