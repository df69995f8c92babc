/*
 * Draws a list of points as a curve with axes, end values and titles. set_points() replaces the
 * list and asks for a repaint; paintEvent() then works out the ranges and the mapping afresh from
 * the list and the widget's present size. Points that are not finite are left out of both the
 * ranges and the drawing.
 */
#include "settings/bh_curve_view.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/colours.h"
#include "toolkit/qt_colour.h"

namespace tarvik {
namespace {

// Room for the end values and the titles, in pixels.
constexpr int kLeftRoom = 56;
constexpr int kBottomRoom = 40;
constexpr int kTopRoom = 24;
constexpr int kRightRoom = 16;
constexpr double kDotRadius = 2.5;
constexpr int kSignificantDigits = 4;

// The axis runs from the smaller of 0 and the least value to the largest value; an empty or
// flat range keeps one unit so that the mapping never divides by zero.
struct Range {
  double low;
  double high;
  double span() const { return high > low ? high - low : 1; }
};

template <class Coordinate>
Range range_of(const std::vector<QPointF>& points, Coordinate coordinate) {
  // Starting from zero keeps 0 on the axis: values from 0.5 to 2 give 0 to 2, and values from -3
  // to -1 give -3 to 0.
  Range range{0, 0};
  for (const QPointF& p : points) {
    const double v = coordinate(p);
    // One infinite value would make the span infinite and spoil the mapping of every other point.
    if (!std::isfinite(v)) continue;
    range.low = std::min(range.low, v);
    range.high = std::max(range.high, v);
  }
  return range;
}

QString end_value(double value) {
  // Four significant digits keep the label short: 123456 becomes 1.235e+05.
  return QString::number(value, 'g', kSignificantDigits);
}

}  // namespace

BhCurveView::BhCurveView(QWidget* parent) : QWidget(parent) {
  // Without this the widget would not paint the palette's window colour set below.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, toolkit::to_qcolor(colours::kWhite));
  setPalette(palette);
}

void BhCurveView::set_points(std::vector<QPointF> points) {
  points_ = std::move(points);
  // Only schedules the repaint, so several changes in a row can share one painting.
  update();
}

void BhCurveView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF plot(kLeftRoom, kTopRoom, width() - kLeftRoom - kRightRoom,
                    height() - kTopRoom - kBottomRoom);
  // Nothing is drawn in a widget at most 72 pixels wide or 64 high, where the margins use up all
  // the room.
  if (plot.width() <= 0 || plot.height() <= 0) return;
  const Range h = range_of(points_, [](const QPointF& p) { return p.x(); });
  const Range b = range_of(points_, [](const QPointF& p) { return p.y(); });
  // Pixel y grows downwards, so B is subtracted from the bottom edge. With H from 0 to 1000 and a
  // plot 300 wide, H = 250 lands 75 pixels right of the B axis.
  const auto at = [&](const QPointF& p) {
    return QPointF(plot.left() + (p.x() - h.low) / h.span() * plot.width(),
                   plot.bottom() - (p.y() - b.low) / b.span() * plot.height());
  };

  painter.setPen(toolkit::to_qcolor(colours::kBlack));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  // End values at the ends of each axis, the titles below the H axis and above the B axis.
  const double line = QFontMetricsF(painter.font()).height();
  const double below = plot.bottom() + 2;
  // Leaves 4 pixels between the right-aligned B values and their axis.
  const double value_room = kLeftRoom - 4;
  painter.drawText(QRectF(plot.left(), below, plot.width() / 2, line), Qt::AlignLeft,
                   end_value(h.low));
  painter.drawText(QRectF(plot.center().x(), below, plot.width() / 2, line), Qt::AlignRight,
                   end_value(h.high));
  painter.drawText(QRectF(plot.left(), below + line, plot.width(), line), Qt::AlignHCenter,
                   kHAxisTitle);
  painter.drawText(QRectF(0, plot.bottom() - line, value_room, line),
                   Qt::AlignRight | Qt::AlignBottom, end_value(b.low));
  painter.drawText(QRectF(0, plot.top(), value_room, line), Qt::AlignRight | Qt::AlignTop,
                   end_value(b.high));
  painter.drawText(QRectF(plot.left() + 4, 0, plot.width(), kTopRoom),
                   Qt::AlignLeft | Qt::AlignVCenter, kBAxisTitle);

  QPainterPath curve;
  bool first = true;
  for (const QPointF& p : points_) {
    // A skipped point leaves no gap: its neighbours are joined directly. Points are joined in list
    // order, without sorting.
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
    if (first) {
      curve.moveTo(at(p));
    } else {
      curve.lineTo(at(p));
    }
    first = false;
  }
  painter.setPen(toolkit::to_qcolor(colours::kBlue));
  painter.drawPath(curve);
  // Set only after the path is drawn, since drawPath would fill the curve with the brush.
  painter.setBrush(toolkit::to_qcolor(colours::kRed));
  painter.setPen(Qt::NoPen);
  // A second pass puts the dots on top of the line.
  for (const QPointF& p : points_) {
    if (std::isfinite(p.x()) && std::isfinite(p.y()))
      painter.drawEllipse(at(p), kDotRadius, kDotRadius);
  }
}

}  // namespace tarvik
