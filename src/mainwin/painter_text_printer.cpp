/*
 * Prints text on a paged device through one painter, held open from construction to
 * end_document(). Each line is broken to the page width and its pieces are drawn downwards from a
 * running position that the page break and the header also move. The header is drawn with the
 * first line, so it must be set before that to appear on the first page.
 */
#include "mainwin/painter_text_printer.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>

#include "mainwin/line_breaking.h"
#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

// The margins go first: the painter's coordinates start inside them.
std::unique_ptr<QPagedPaintDevice> with_margins(std::unique_ptr<QPagedPaintDevice> device) {
  const double m = PainterTextPrinter::kMarginMm;
  device->setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
  return device;
}

}  // namespace

// begin() runs in the initialiser list, so device_ and painter_ must stay declared before
// started_; painter_ is also destroyed before device_, while its device still exists.
PainterTextPrinter::PainterTextPrinter(std::unique_ptr<QPagedPaintDevice> device)
    : device_(with_margins(std::move(device))), started_(painter_.begin(device_.get())) {}

void PainterTextPrinter::set_page_header(const PageHeader& header) {
  header_ = header;
}

double PainterTextPrinter::font_size() const {
  return painter_.font().pointSizeF();
}

void PainterTextPrinter::set_font_size(double points) {
  QFont font = painter_.font();
  font.setPointSizeF(points);
  painter_.setFont(font);
}

void PainterTextPrinter::print_line(std::string_view text) {
  if (!started_) return;
  if (!header_drawn_) draw_header();
  const QFontMetricsF metrics(painter_.font(), device_.get());
  const QStringList pieces =
      break_lines(toolkit::to_qstring(text), device_->width(),
                  [&metrics](const QString& piece) { return metrics.horizontalAdvance(piece); });
  for (const QString& piece : pieces) {
    // A piece at the top of the body is drawn even when it is too tall, since a new page would
    // give it no more room.
    if (y_ > body_top_ && y_ + metrics.height() > device_->height()) {
      new_page();
      draw_header();
    }
    draw(piece, 0, y_);
    y_ += metrics.lineSpacing();
  }
}

void PainterTextPrinter::new_page() {
  device_->newPage();
  ++page_;
  y_ = 0;
  body_top_ = 0;
}

// The header line and one empty line of its size below it.
void PainterTextPrinter::draw_header() {
  header_drawn_ = true;
  if (!header_) return;
  const QFont body_font = painter_.font();
  QFont font = body_font;
  font.setPointSizeF(kHeaderPoints);
  painter_.setFont(font);
  const QFontMetricsF metrics(font, device_.get());
  const QString date = toolkit::to_qstring(header_->date);
  draw(toolkit::to_qstring(header_->name), 0, y_);
  draw(date, device_->width() - metrics.horizontalAdvance(date), y_);
  y_ += 2 * metrics.lineSpacing();
  body_top_ = y_;
  // print_line() goes on with the body font and with metrics it took before the page break, so the
  // font must be put back.
  painter_.setFont(body_font);
}

void PainterTextPrinter::draw(const QString& text, double left, double top) {
  const QFontMetricsF metrics(painter_.font(), device_.get());
  // drawText() takes the baseline, so the ascent is added to the top edge.
  painter_.drawText(QPointF(left, top + metrics.ascent()), text);
  placed_.push_back(
      {page_, QRectF(left, top, metrics.horizontalAdvance(text), metrics.height()), text});
}

bool PainterTextPrinter::end_document() {
  // A painter that never began gives false without a call to end().
  return started_ && painter_.end();
}

}  // namespace tarvik
