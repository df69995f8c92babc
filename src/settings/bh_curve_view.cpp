#include "settings/bh_curve_view.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/colours.h"
#include "toolkit/qt_colour.h"

namespace tarvik {
namespace {

// Room for the values and the titles, in pixels.
constexpr int kLeftRoom = 56;
constexpr int kBottomRoom = 40;
constexpr int kTopRoom = 24;
constexpr int kRightRoom = 16;
constexpr double kDotRadius = 2.5;
constexpr int kSignificantDigits = 4;
// The stretch of the H axis for H = 0, before the first decade, and the break between them.
constexpr double kZeroRoom = 28;
constexpr double kBreakAt = 18;
constexpr double kBreakSize = 4;
constexpr double kMajorTick = 5;
constexpr double kMinorTick = 3;
// Decades shown when no H is above zero.
constexpr int kEmptyFirstDecade = 0;
constexpr int kEmptyLastDecade = 3;

// The B axis runs from the smaller of 0 and the least value to the largest value; an empty or
// flat range keeps one unit so that the mapping never divides by zero.
struct Range {
  double low;
  double high;
  double span() const { return high > low ? high - low : 1; }
};

Range b_range(const std::vector<QPointF>& points) {
  Range range{0, 0};
  for (const QPointF& p : points) {
    if (!std::isfinite(p.y())) continue;
    range.low = std::min(range.low, p.y());
    range.high = std::max(range.high, p.y());
  }
  return range;
}

// The least and the largest positive finite H; none above zero gives nothing.
std::optional<Range> positive_h(const std::vector<QPointF>& points) {
  std::optional<Range> range;
  for (const QPointF& p : points) {
    if (!std::isfinite(p.x()) || p.x() <= 0) continue;
    if (!range) range = Range{p.x(), p.x()};
    range->low = std::min(range->low, p.x());
    range->high = std::max(range->high, p.x());
  }
  return range;
}

QString end_value(double value) {
  // Four significant digits keep the label short: 123456 becomes 1.235e+05.
  return QString::number(value, 'g', kSignificantDigits);
}

// 1, 10, 100, 1k, 10k, 100k, 1M, 10M: a decade's value in few characters.
QString decade_text(int decade) {
  static constexpr const char* kPrefixes[] = {"", "k", "M", "G"};
  if (decade < 0) return QString::number(std::pow(10.0, decade), 'g', 1);
  const int group = std::min(decade / 3, 3);
  return QString::number(std::pow(10.0, decade - 3 * group), 'f', 0) + kPrefixes[group];
}

bool finite(const QPointF& p) {
  return std::isfinite(p.x()) && std::isfinite(p.y());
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

QRectF BhCurveView::plot_area() const {
  return QRectF(kLeftRoom, kTopRoom, width() - kLeftRoom - kRightRoom,
                height() - kTopRoom - kBottomRoom);
}

int BhCurveView::first_decade() const {
  const std::optional<Range> h = positive_h(points_);
  return h ? static_cast<int>(std::floor(std::log10(h->low))) : kEmptyFirstDecade;
}

int BhCurveView::last_decade() const {
  const std::optional<Range> h = positive_h(points_);
  if (!h) return kEmptyLastDecade;
  return std::max(static_cast<int>(std::ceil(std::log10(h->high))), first_decade() + 1);
}

QPointF BhCurveView::position_of(QPointF point) const {
  const QRectF plot = plot_area();
  const Range b = b_range(points_);
  const double y = plot.bottom() - (point.y() - b.low) / b.span() * plot.height();
  if (!(point.x() > 0)) return {plot.left(), y};
  const double decades_left = plot.left() + kZeroRoom;
  const double per_decade = (plot.right() - decades_left) / (last_decade() - first_decade());
  return {decades_left + (std::log10(point.x()) - first_decade()) * per_decade, y};
}

void BhCurveView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF plot = plot_area();
  if (plot.width() <= kZeroRoom || plot.height() <= 0) return;
  const Range b = b_range(points_);
  const double line = QFontMetricsF(painter.font()).height();
  const double below = plot.bottom() + 2;
  const QColor black = toolkit::to_qcolor(colours::kBlack);

  // The decades: a light grid line, a tick and a value at each, short ticks at 2 to 9 times.
  const auto tick_x = [&](double h) { return position_of({h, b.low}).x(); };
  const auto value_at = [&](double x, const QString& text) {
    painter.drawText(QRectF(x - plot.width() / 2, below + kMajorTick, plot.width(), line),
                     Qt::AlignHCenter, text);
  };
  for (int decade = first_decade(); decade <= last_decade(); ++decade) {
    const double h = std::pow(10.0, decade);
    painter.setPen(toolkit::to_qcolor(colours::kCurveGrid));
    painter.drawLine(QPointF(tick_x(h), plot.top()), QPointF(tick_x(h), plot.bottom()));
    painter.setPen(black);
    painter.drawLine(QPointF(tick_x(h), plot.bottom()),
                     QPointF(tick_x(h), plot.bottom() + kMajorTick));
    value_at(tick_x(h), decade_text(decade));
    for (int k = 2; k <= 9 && decade < last_decade(); ++k) {
      painter.drawLine(QPointF(tick_x(k * h), plot.bottom()),
                       QPointF(tick_x(k * h), plot.bottom() + kMinorTick));
    }
  }
  // H = 0 at the axis's start, the axis broken off before the first decade.
  painter.drawLine(plot.bottomLeft(), plot.bottomLeft() + QPointF(0, kMajorTick));
  value_at(plot.left(), "0");
  const double gap = plot.left() + kBreakAt;
  painter.drawLine(plot.bottomLeft(), QPointF(gap - kBreakSize / 2, plot.bottom()));
  painter.drawLine(QPointF(gap + kBreakSize / 2, plot.bottom()), plot.bottomRight());
  for (const double x : {gap - kBreakSize / 2, gap + kBreakSize / 2}) {
    painter.drawLine(QPointF(x - kBreakSize / 2, plot.bottom() + kBreakSize),
                     QPointF(x + kBreakSize / 2, plot.bottom() - kBreakSize));
  }
  painter.drawLine(plot.bottomLeft(), plot.topLeft());

  // The titles below the H axis and above the B axis, B's end values beside its axis.
  painter.drawText(QRectF(plot.left(), below + kMajorTick + line, plot.width(), line),
                   Qt::AlignHCenter, kHAxisTitle);
  const double value_room = kLeftRoom - 4;
  painter.drawText(QRectF(0, plot.bottom() - line, value_room, line),
                   Qt::AlignRight | Qt::AlignBottom, end_value(b.low));
  painter.drawText(QRectF(0, plot.top(), value_room, line), Qt::AlignRight | Qt::AlignTop,
                   end_value(b.high));
  painter.drawText(QRectF(plot.left() + 4, 0, plot.width(), kTopRoom),
                   Qt::AlignLeft | Qt::AlignVCenter, kBAxisTitle);

  QPainterPath curve;
  bool first = true;
  for (const QPointF& p : points_) {
    if (!finite(p)) continue;
    if (first) {
      curve.moveTo(position_of(p));
    } else {
      curve.lineTo(position_of(p));
    }
    first = false;
  }
  painter.setPen(toolkit::to_qcolor(colours::kBlue));
  painter.drawPath(curve);
  painter.setBrush(toolkit::to_qcolor(colours::kRed));
  painter.setPen(Qt::NoPen);
  for (const QPointF& p : points_) {
    if (finite(p)) painter.drawEllipse(position_of(p), kDotRadius, kDotRadius);
  }
}

}  // namespace tarvik
