#pragma once
// The one QPainter-based drawing class behind every Qt target: the on-screen drawing area's
// off-screen buffer, exported pictures and printer or PDF pages.
//
// It takes twips and converts them with the device's logical resolution
// (px = twips * dpi / 1440); text uses Verdana 9.75 pt, or DejaVu Sans where Verdana is
// missing, measured on the device itself, at the size the drawing asks for. Lines that
// continue one another in the same colour and style are gathered into polylines, one per
// colour and style, so that the interleaved segments of
// two traces each become one polyline; such a polyline is reduced per pixel column
// (PolylineReducer) before it is painted. Anything else drawn first paints what is
// gathered, so the order of overlapping elements is kept except between traces that run
// side by side. Painting starts on the first element and ends with finish().

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/colours.h"
#include "plot/clipped.h"
#include "plot/drawing_surface.h"
#include "plot/polyline_reducer.h"

namespace tarvik {

QFont graph_font();

class PainterCanvas {
 public:
  // `background`: what erase() fills with. `pen_width`: in device pixels, 0 for the
  // thinnest line the device can draw.
  PainterCanvas(QColor background, double pen_width);
  ~PainterCanvas();
  PainterCanvas(const PainterCanvas&) = delete;
  PainterCanvas& operator=(const PainterCanvas&) = delete;

  // Finishes painting on the previous device. Null: nothing is drawn, the size is 0.
  void set_device(QPaintDevice* device);

  float width_twips() const;
  float height_twips() const;
  void erase();
  void set_colour(Colour colour);
  void set_line_style(LineStyle style) { style_ = style; }
  void set_font_size(float points);
  float font_size() const { return static_cast<float>(font_.pointSizeF()); }
  void line(float x1, float y1, float x2, float y2);
  void circle(float cx, float cy, float radius);
  void text(float x, float y, std::string_view text);
  float text_width(std::string_view text) const;
  float line_height() const;

  // Paints what is gathered and goes on on a new page of `device`, the device painted on;
  // false when there is none.
  bool new_page(QPagedPaintDevice& device);
  // Paints what is gathered and ends painting. `begin_if_idle`: open and close the device
  // even when nothing was drawn, so that a page exists. False when painting failed.
  bool finish(bool begin_if_idle = false);

 private:
  struct Strand {
    Colour colour;
    LineStyle style = LineStyle::solid;
    float end_x = 0, end_y = 0;  // twips, where the next segment must start to continue
    bool open = false;
    PolylineReducer reducer;
  };

  QPainter* painter();  // begins on the device when needed; null when that fails
  double px(float twips) const { return twips * pixels_per_twip_; }
  ClipBox pixel_box() const;
  void start_strand(Strand& strand, float x1, float y1, float x2, float y2);
  void extend_strand(Strand& strand, float x2, float y2);
  void flush_strands();
  void paint_strand(Strand& strand);
  void use_pen();
  void use_metrics();  // the metrics of the font at its present size
  QPen pen(Colour colour, LineStyle style) const;

  QColor background_;
  double pen_width_;
  QPaintDevice* device_ = nullptr;
  ClipBox pixel_box_{};
  double dpi_ = 96;
  double pixels_per_twip_ = 96.0 / 1440;
  QFont font_;
  // The metrics of each size the font has taken on this device, kept: a new metrics object
  // looks its font up again before it measures anything, and the graphs step through a dozen
  // sizes on every redraw.
  std::map<float, QFontMetricsF> metrics_by_size_;
  const QFontMetricsF* metrics_ = nullptr;
  // Text widths in twips by font size and text, measured on this device: the graphs measure
  // the same labels at several sizes on every redraw, and shaping text is slow. Looked up by
  // a view of the text, so that a width already kept costs no copy of it.
  struct SizeThenText {
    using is_transparent = void;
    using Key = std::pair<float, std::string_view>;
    static Key key(const std::pair<float, std::string>& kept) { return {kept.first, kept.second}; }
    static Key key(const Key& asked) { return asked; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return key(a) < key(b);
    }
  };
  mutable std::map<std::pair<float, std::string>, float, SizeThenText> text_widths_;
  QPainter painter_;
  bool failed_ = false;
  Colour colour_ = colours::kBlack;
  LineStyle style_ = LineStyle::solid;
  std::array<Strand, 4> strands_;
  std::vector<QPointF> polyline_;
};

}  // namespace tarvik
