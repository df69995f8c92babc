#pragma once
// The on-screen drawing area of a graph: a black widget whose DrawingSurface draws into an
// off-screen picture of the widget's size. paintEvent only copies that picture, so a
// redraw never shows half a graph, and any number of redraws within one user action cost
// one repaint (drawing only schedules an update).
//
// Sizes and click positions are twips: px = twips * logicalDpi / 1440. The area works
// hidden as well (the command line draws on hidden windows of the design size).
//
// The picture is never larger than the screen showing the area, or than kOffScreenLimit while
// it is hidden: an area larger than that is drawn at its full size in twips, and what falls
// beyond the picture is cut off and shown black.
//
// Once the process stops showing (toolkit::stop_showing) text is measured as before, so every
// layout stays the same, but lines, circles, text and erasing leave the pictures as they are.
// Once it stops placing texts as well (toolkit::stop_placing_texts) the graphs' texts are not
// placed at all.

#include <QImage>
#include <QWidget>
#include <functional>
#include <string_view>

#include "plot/drawing_surface.h"
#include "plot/qt/painter_canvas.h"

namespace tarvik {

class DrawingArea final : public QWidget {
 public:
  // A mouse button went down: button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl,
  // 4 Alt, added; the position in twips from the area's top-left corner.
  using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

  // The largest picture of a hidden area, in pixels: far beyond the design size, yet bounded.
  static constexpr QSize kOffScreenLimit{4096, 4096};

  explicit DrawingArea(QWidget* parent = nullptr);

  DrawingSurface& surface() { return surface_; }
  void set_mouse_handler(MouseHandler handler) { mouse_handler_ = std::move(handler); }

  // Resizes the widget to the size in twips, rounded to whole pixels.
  void set_size_twips(double width, double height);
  double twips_per_pixel() const;

  // The picture as the last redraw left it, at the widget's pixel size within the limit.
  QImage picture();
  // The same picture in twips: the size it covers.
  double width_twips() const;
  double height_twips() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  class Surface final : public DrawingSurface {
   public:
    explicit Surface(DrawingArea& area) : area_(area) {}
    float width() const override;
    float height() const override;
    void set_colour(Colour colour) override;
    void line(float x1, float y1, float x2, float y2) override;
    void circle(float cx, float cy, float radius) override;
    float text_width(std::string_view text) const override;
    float line_height() const override;
    void set_font_size(float points) override;
    float font_size() const override;
    void set_line_style(LineStyle style) override;
    float merge_width() const override;
    bool keeps_lines() const override;
    bool places_texts() const override;

   protected:
    void erase() override;
    void draw_text(float x, float y, std::string_view text) override;

   private:
    PainterCanvas& drawing() const;  // the canvas on a buffer of the present size
    DrawingArea& area_;
  };

  // Makes the buffer follow the widget's size (also while hidden, when no resize event
  // arrives) and schedules one repaint for whatever is drawn next.
  PainterCanvas& canvas_for_drawing();
  void ensure_buffer();
  QSize picture_limit() const;

  // Asking the widget's screen for its resolution costs more than measuring a text, and a
  // redraw asks for it with every text it places: kept until the area changes screens.
  mutable double twips_per_pixel_ = 0;
  QImage buffer_;
  QSize buffer_size_;  // the size the buffer was made for, within the limit
  PainterCanvas canvas_;
  Surface surface_;
  MouseHandler mouse_handler_;
  bool update_pending_ = false;
};

}  // namespace tarvik
