#pragma once
// A rectangle of a page as a drawing surface of its own, so that a graph laid out for a whole
// surface can take a part of a page: coordinates start at the rectangle's top-left corner, and
// lines are cut to the rectangle, so that a trace beyond its axes does not reach into what the
// page holds beside it. Clearing it leaves the page as it is: a page starts out white.

#include "plot/clipped.h"
#include "plot/forwarding_surface.h"

namespace tarvik {

struct PageRect {
  float left, top, width, height;  // twips
};

class PageRegion final : public ForwardingSurface {
 public:
  PageRegion(DrawingSurface& page, PageRect rect) : ForwardingSurface(page), rect_(rect) {}

  float width() const override { return rect_.width; }
  float height() const override { return rect_.height; }
  void line(float x1, float y1, float x2, float y2) override {
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (!clip_segment(ax, ay, bx, by, {0, 0, rect_.width, rect_.height})) return;
    target_.line(static_cast<float>(ax) + rect_.left, static_cast<float>(ay) + rect_.top,
                 static_cast<float>(bx) + rect_.left, static_cast<float>(by) + rect_.top);
  }
  void circle(float cx, float cy, float radius) override {
    if (cx < 0 || cx > rect_.width || cy < 0 || cy > rect_.height) return;
    target_.circle(cx + rect_.left, cy + rect_.top, radius);
  }

 protected:
  void erase() override {}
  void draw_text(float x, float y, std::string_view text) override {
    ForwardingSurface::draw_text(x + rect_.left, y + rect_.top, text);
  }

 private:
  PageRect rect_;
};

}  // namespace tarvik
