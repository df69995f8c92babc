/*
 * Connects a graph's drawing calls, made in twips, to a widget made of pixels. Lines, circles,
 * texts and erasing go from Surface through canvas_for_drawing, which brings the buffer to the
 * present size and schedules a repaint, and then to the PainterCanvas that paints on the buffer.
 * Measuring needs the buffer too, since the canvas has no font metrics without a device, but
 * schedules nothing. Both readers of the buffer, paintEvent and picture, finish the canvas first,
 * because segments may still be gathered there unpainted.
 */
#include "plot/qt/drawing_area.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <cmath>

#include "toolkit/showing.h"

namespace tarvik {
namespace {

int classic_button(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

// The values add up, so Shift with Alt gives 1 + 4 = 5.
int classic_shift(Qt::KeyboardModifiers modifiers) {
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) +
         (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) +
         (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

}  // namespace

// buffer_ is declared before canvas_, so the canvas, whose destructor still paints what is
// gathered, goes while its device exists.
DrawingArea::DrawingArea(QWidget* parent)
    : QWidget(parent), canvas_(Qt::black, 0), surface_(*this) {
  // Qt then clears nothing before paintEvent, which must itself cover the whole exposed rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(false);
}

// Zero means not yet asked. At 96 dpi the result is 1440 / 96 = 15.
double DrawingArea::twips_per_pixel() const {
  if (twips_per_pixel_ == 0) twips_per_pixel_ = 1440.0 / logicalDpiX();
  return twips_per_pixel_;
}

bool DrawingArea::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal) twips_per_pixel_ = 0;
  return QWidget::event(event);
}

// Rounding makes the size read back differ slightly: at 15 twips per pixel, 1000 twips become 67
// pixels, which width_twips gives as 1005.
void DrawingArea::set_size_twips(double width, double height) {
  const double per_px = twips_per_pixel();
  resize(static_cast<int>(std::lround(width / per_px)),
         static_cast<int>(std::lround(height / per_px)));
}

double DrawingArea::width_twips() const {
  return width() * twips_per_pixel();
}
double DrawingArea::height_twips() const {
  return height() * twips_per_pixel();
}

QSize DrawingArea::picture_limit() const {
  if (isVisible()) {
    if (const QScreen* shown_on = screen()) return shown_on->size();
  }
  return kOffScreenLimit;
}

void DrawingArea::ensure_buffer() {
  // Asked for every segment drawn: compare with the size kept aside, not the image's.
  const QSize wanted = size().boundedTo(picture_limit());
  if (buffer_size_ == wanted) return;
  buffer_size_ = wanted;
  // Ends painting on the old image before it is replaced. For an empty size the canvas stays
  // without a device, so drawing does nothing and measuring gives 0.
  canvas_.set_device(nullptr);
  if (wanted.isEmpty()) {
    buffer_ = QImage();
    return;
  }
  // Without painting, one pixel of the same resolution serves to measure text.
  buffer_ = QImage(toolkit::showing() ? wanted : QSize(1, 1), QImage::Format_RGB32);
  buffer_.fill(Qt::black);
  // the picture's resolution is the screen's, so that text is sized and measured as shown
  const int dots_per_metre = static_cast<int>(std::lround(logicalDpiX() / 0.0254));
  buffer_.setDotsPerMeterX(dots_per_metre);
  buffer_.setDotsPerMeterY(dots_per_metre);
  canvas_.set_device(&buffer_);
}

PainterCanvas& DrawingArea::canvas_for_drawing() {
  ensure_buffer();
  // Set by the first drawing call and cleared by paintEvent, so the calls between two repaints ask
  // for one update only.
  if (!update_pending_) {
    update_pending_ = true;
    update();
  }
  return canvas_;
}

QImage DrawingArea::picture() {
  ensure_buffer();
  canvas_.finish();
  return buffer_;
}

void DrawingArea::paintEvent(QPaintEvent* event) {
  // Cleared first, so that anything drawn from here on schedules a repaint of its own.
  update_pending_ = false;
  ensure_buffer();
  canvas_.finish();
  QPainter painter(this);
  const QRect pictured = event->rect() & buffer_.rect();
  // Black goes under the part the picture does not reach: with a picture 1920 pixels wide in an
  // area of 2500, columns 1920 to 2499 stay black.
  if (pictured != event->rect()) painter.fillRect(event->rect(), Qt::black);
  if (!pictured.isEmpty()) painter.drawImage(pictured.topLeft(), buffer_, pictured);
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
  const int button = classic_button(event->button());
  if (button == 0 || !mouse_handler_) return;
  const double per_px = twips_per_pixel();
  const QPointF at = event->position();
  mouse_handler_(button, classic_shift(event->modifiers()), at.x() * per_px, at.y() * per_px);
}

PainterCanvas& DrawingArea::Surface::drawing() const {
  return area_.canvas_for_drawing();
}

float DrawingArea::Surface::width() const {
  return static_cast<float>(area_.width_twips());
}
float DrawingArea::Surface::height() const {
  return static_cast<float>(area_.height_twips());
}
// Only state of the canvas changes here, so neither a buffer nor a repaint is needed.
void DrawingArea::Surface::set_colour(Colour colour) {
  area_.canvas_.set_colour(on_screen(colour));
}
void DrawingArea::Surface::line(float x1, float y1, float x2, float y2) {
  if (toolkit::showing()) drawing().line(x1, y1, x2, y2);
}
void DrawingArea::Surface::circle(float cx, float cy, float radius) {
  if (toolkit::showing()) drawing().circle(cx, cy, radius);
}
float DrawingArea::Surface::text_width(std::string_view text) const {
  area_.ensure_buffer();
  return area_.canvas_.text_width(text);
}
float DrawingArea::Surface::merge_width() const {
  return static_cast<float>(area_.twips_per_pixel());
}
bool DrawingArea::Surface::keeps_lines() const {
  return toolkit::showing();
}
bool DrawingArea::Surface::places_texts() const {
  return toolkit::placing_texts();
}
float DrawingArea::Surface::line_height() const {
  area_.ensure_buffer();
  return area_.canvas_.line_height();
}
void DrawingArea::Surface::set_font_size(float points) {
  area_.ensure_buffer();
  area_.canvas_.set_font_size(points);
}
float DrawingArea::Surface::font_size() const {
  return area_.canvas_.font_size();
}
void DrawingArea::Surface::set_line_style(LineStyle style) {
  area_.canvas_.set_line_style(style);
}
void DrawingArea::Surface::erase() {
  if (toolkit::showing()) drawing().erase();
}
void DrawingArea::Surface::draw_text(float x, float y, std::string_view text) {
  if (toolkit::showing()) drawing().text(x, y, text);
}

}  // namespace tarvik
