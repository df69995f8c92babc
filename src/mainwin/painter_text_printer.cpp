#include "mainwin/painter_text_printer.h"

#include <QFontMetricsF>

#include "toolkit/qt_text.h"

namespace tarvik {

PainterTextPrinter::PainterTextPrinter(std::unique_ptr<QPagedPaintDevice> device)
    : device_(std::move(device)), started_(painter_.begin(device_.get())) {}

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
  const QFontMetricsF metrics(painter_.font(), device_.get());
  if (y_ > 0 && y_ + metrics.height() > device_->height()) {
    device_->newPage();
    y_ = 0;
  }
  painter_.drawText(QPointF(0, y_ + metrics.ascent()), toolkit::to_qstring(text));
  y_ += metrics.lineSpacing();
}

bool PainterTextPrinter::end_document() {
  return started_ && painter_.end();
}

}  // namespace tarvik
