#include "plot/qt/painter_canvas.h"

#include <QPen>
#include <cmath>

#include "plot/clipped.h"
#include "toolkit/qt_colour.h"
#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

// Device pixels beyond the edges that a segment is cut to: the painter draws only what is
// visible, and coordinates this near keep its fixed-point arithmetic exact and fast.
constexpr double kPixelMargin = 1000;
// Far more than one redraw of a graph measures.
constexpr std::size_t kKeptTextWidths = 4096;

// Dashes, dots and gaps in pen widths: long enough to read as a dashed or dotted trace on paper.
const QList<qreal> kDashPattern = {8, 4};
const QList<qreal> kDotPattern = {1, 3};

}  // namespace

QFont graph_font() {
  QFont font;
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  font.setPointSizeF(kGraphFontPoints);
  return font;
}

PainterCanvas::PainterCanvas(QColor background, double pen_width)
    : background_(background), pen_width_(pen_width), font_(graph_font()) {}

PainterCanvas::~PainterCanvas() {
  finish();
}

void PainterCanvas::set_device(QPaintDevice* device) {
  // Must run while device_ is still the old one, since the gathered strands are painted there.
  finish();
  device_ = device;
  failed_ = false;
  metrics_by_size_.clear();
  // Pointed into the map just cleared. It stays null without a device, which is how the measuring
  // methods know to return 0.
  metrics_ = nullptr;
  text_widths_.clear();
  if (device_ == nullptr) return;
  dpi_ = device_->logicalDpiX();
  pixels_per_twip_ = dpi_ / 1440;
  // Asked once: the device's size is a virtual query, and every segment is clipped to it.
  pixel_box_ = {-kPixelMargin, -kPixelMargin, device_->width() + kPixelMargin,
                device_->height() + kPixelMargin};
  use_metrics();
}

// Map entries keep their addresses as others are added, so metrics_ stays valid until set_device
// clears the map.
void PainterCanvas::use_metrics() {
  const float points = static_cast<float>(font_.pointSizeF());
  auto at = metrics_by_size_.find(points);
  if (at == metrics_by_size_.end())
    at = metrics_by_size_.emplace(points, QFontMetricsF(font_, device_)).first;
  metrics_ = &at->second;
}

float PainterCanvas::width_twips() const {
  return device_ == nullptr ? 0 : static_cast<float>(device_->width() * 1440.0 / dpi_);
}

float PainterCanvas::height_twips() const {
  return device_ == nullptr ? 0 : static_cast<float>(device_->height() * 1440.0 / dpi_);
}

QPainter* PainterCanvas::painter() {
  if (painter_.isActive()) return &painter_;
  if (device_ == nullptr || failed_) return nullptr;
  if (!painter_.begin(device_)) {
    // Remembered so that later elements do not try again; only set_device resets it.
    failed_ = true;
    return nullptr;
  }
  // A painter that begins anew has the device's default font and brush, so both are set each time.
  painter_.setFont(font_);
  painter_.setBrush(Qt::NoBrush);
  return &painter_;
}

void PainterCanvas::erase() {
  // Gathered strands are dropped unpainted, as the background is about to cover them.
  for (Strand& s : strands_) {
    s.open = false;
    s.reducer.clear();
  }
  if (QPainter* p = painter(); p != nullptr && background_.isValid()) {
    p->fillRect(QRectF(0, 0, device_->width(), device_->height()), background_);
  }
}

void PainterCanvas::set_colour(Colour colour) {
  colour_ = colour;
}

void PainterCanvas::set_font_size(float points) {
  if (font_.pointSizeF() == points) return;
  font_.setPointSizeF(points);
  // Without a device only the font changes; set_device fetches the metrics for it later.
  if (device_ != nullptr) use_metrics();
  if (painter_.isActive()) painter_.setFont(font_);
}

QPen PainterCanvas::pen(Colour colour, LineStyle style) const {
  QPen p(toolkit::to_qcolor(colour), pen_width_);
  if (style == LineStyle::dashed) p.setDashPattern(kDashPattern);
  if (style == LineStyle::dotted) p.setDashPattern(kDotPattern);
  return p;
}

ClipBox PainterCanvas::pixel_box() const {
  return pixel_box_;
}

// With a red and a blue trace drawn in turns, each segment finds the open strand of its own colour
// and extends it. The ends are compared exactly, in twips as given. A segment of the same colour
// and style that starts elsewhere, or a fifth combination while all four strands are open, paints
// everything gathered and takes the first slot.
void PainterCanvas::line(float x1, float y1, float x2, float y2) {
  if (device_ == nullptr) return;
  Strand* same_colour = nullptr;
  Strand* free_slot = nullptr;
  for (Strand& s : strands_) {
    if (s.open && s.colour == colour_ && s.style == style_) same_colour = &s;
    if (!s.open && free_slot == nullptr) free_slot = &s;
  }
  if (same_colour != nullptr && same_colour->end_x == x1 && same_colour->end_y == y1) {
    extend_strand(*same_colour, x2, y2);
    return;
  }
  if (same_colour != nullptr || free_slot == nullptr) {
    flush_strands();
    free_slot = &strands_[0];
  }
  start_strand(*free_slot, x1, y1, x2, y2);
}

void PainterCanvas::start_strand(Strand& s, float x1, float y1, float x2, float y2) {
  double sx = px(x1), sy = px(y1), ex = px(x2), ey = px(y2);
  // A segment wholly outside the box opens no strand, so the next one starts afresh.
  if (!clip_segment(sx, sy, ex, ey, pixel_box())) return;
  s.colour = colour_;
  s.style = style_;
  s.reducer.clear();
  s.reducer.add({sx, sy});
  s.reducer.add({ex, ey});
  // The uncut end in twips is kept, because the next segment's start is compared with it.
  s.end_x = x2;
  s.end_y = y2;
  s.open = true;
  // a cut end cannot be continued from
  if (ex != px(x2) || ey != px(y2)) paint_strand(s);
}

// The strand's end lies inside the box (else it would have been painted), so only the new
// end can be cut.
void PainterCanvas::extend_strand(Strand& s, float x2, float y2) {
  double ex = px(x2), ey = px(y2);
  const ClipBox& box = pixel_box_;
  if (ex >= box.left && ex <= box.right && ey >= box.top && ey <= box.bottom) {
    // The common case, a trace within the picture: nothing to cut.
    s.reducer.add({ex, ey});
    s.end_x = x2;
    s.end_y = y2;
    return;
  }
  double sx = px(s.end_x), sy = px(s.end_y);
  // The start is inside the box, so some part always remains and the result needs no check.
  clip_segment(sx, sy, ex, ey, box);
  s.reducer.add({ex, ey});
  s.end_x = x2;
  s.end_y = y2;
  if (ex != px(x2) || ey != px(y2)) paint_strand(s);
}

void PainterCanvas::flush_strands() {
  for (Strand& s : strands_) {
    if (s.open) paint_strand(s);
  }
}

void PainterCanvas::paint_strand(Strand& s) {
  s.open = false;
  // The points belong to the reducer, so it is cleared only after they are painted. It is cleared
  // even when no painter could begin.
  const auto& points = s.reducer.finish();
  QPainter* p = painter();
  if (p != nullptr) {
    polyline_.clear();
    for (const PixelPoint& point : points) polyline_.emplace_back(point.x, point.y);
    p->setPen(pen(s.colour, s.style));
    p->drawPolyline(polyline_.data(), static_cast<int>(polyline_.size()));
  }
  s.reducer.clear();
}

// Flushing comes first because each strand sets its own pen. Circles and texts then get a solid
// pen, whatever the line style.
void PainterCanvas::use_pen() {
  flush_strands();
  if (QPainter* p = painter()) p->setPen(pen(colour_, LineStyle::solid));
}

void PainterCanvas::circle(float cx, float cy, float radius) {
  if (device_ == nullptr) return;
  const double x = px(cx), y = px(cy), r = std::fabs(px(radius));
  const ClipBox box = pixel_box();
  // Skips a circle whose bounding square misses the box.
  if (x + r < box.left || x - r > box.right || y + r < box.top || y - r > box.bottom) return;
  use_pen();
  if (QPainter* p = painter()) p->drawEllipse(QPointF(x, y), r, r);
}

void PainterCanvas::text(float x, float y, std::string_view text) {
  if (device_ == nullptr || text.empty()) return;
  const double left = px(x), top = px(y);
  const ClipBox box = pixel_box();
  // A text starting left of the box is still drawn, since its far end may reach into the picture.
  if (left > box.right || top > box.bottom || top < box.top) return;
  use_pen();
  if (QPainter* p = painter())
    p->drawText(QPointF(left, top + metrics_->ascent()), toolkit::to_qstring(text));
}

float PainterCanvas::text_width(std::string_view text) const {
  if (!metrics_) return 0;
  // Values in the texts change from run to run: a long session must not keep them all.
  if (text_widths_.size() >= kKeptTextWidths) text_widths_.clear();
  const float points = font_size();
  const auto kept = text_widths_.find(SizeThenText::Key{points, text});
  if (kept != text_widths_.end()) return kept->second;
  // Pixels back to twips: an advance of 48 pixels at 96 dpi is 48 * 1440 / 96 = 720.
  const auto width =
      static_cast<float>(metrics_->horizontalAdvance(toolkit::to_qstring(text)) * 1440 / dpi_);
  text_widths_.emplace(std::pair{points, std::string(text)}, width);
  return width;
}

float PainterCanvas::line_height() const {
  if (!metrics_) return 0;
  return static_cast<float>(metrics_->height() * 1440 / dpi_);
}

// The page being left exists even when nothing was drawn on it.
bool PainterCanvas::new_page(QPagedPaintDevice& device) {
  flush_strands();
  return painter() != nullptr && device.newPage();
}

// Flushing may itself begin the painter, so whether it is active is asked only afterwards. An
// earlier failure to begin still gives false, even if nothing is active now.
bool PainterCanvas::finish(bool begin_if_idle) {
  flush_strands();
  if (begin_if_idle) painter();
  if (!painter_.isActive()) return !failed_;
  return painter_.end() && !failed_;
}

}  // namespace tarvik
