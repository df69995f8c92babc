/*
 * Draws the values from set_data as a line or, when a second axis is given, as a heat map, and
 * turns mouse positions back into point indices. Points are numbered with the first axis
 * outermost, so index / rows is the column and index % rows the row. Painting and hit testing
 * share plot_area and the same position helpers, so a point is found where it was drawn. set_data
 * also fixes the low and high that heights, colours and scale labels use.
 */
#include "sweepwin/sweep_plot.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "core/colours.h"
#include "core/number_text.h"
#include "toolkit/qt_colour.h"
#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

constexpr double kMargin = 48;
constexpr double kBarWidth = 18;
constexpr double kBarGap = 56;  // room for the bar's numbers
constexpr double kDotRadius = 3.5;
constexpr double kHoverReach = 10;

// A scale's number, short enough for its place; the hover shows the exact value.
QString scale_text(double value) {
  return QString::number(value, 'g', 5);
}

QColor colour(Colour of) {
  return toolkit::to_qcolor(of);
}

// The colour of a share from 0 (lowest) to 1 (highest).
QColor heat(double share) {
  if (std::isnan(share)) return colour(colours::kSweepNoValue);
  // The hue runs from lowest_hue at share 0 down to 0, which is red, at share 1.
  return QColor::fromHsvF(
      static_cast<float>((1 - std::clamp(share, 0.0, 1.0)) * kHeatRamp.lowest_hue),
      kHeatRamp.saturation, kHeatRamp.value);
}

double share_of(double value, double low, double high) {
  return high > low ? (value - low) / (high - low) : 0.5;
}

}  // namespace

SweepPlot::SweepPlot(QWidget* parent) : QWidget(parent) {
  // Without tracking, Qt sends move events only while a button is held and hovering would show
  // nothing.
  setMouseTracking(true);
  setMinimumSize(480, 320);
}

void SweepPlot::set_data(SweepPlotData shown) {
  data_ = std::move(shown);
  // The selection is an index into the old data, so it must not outlive it.
  selected_.reset();
  low_ = INFINITY;
  high_ = -INFINITY;
  for (double value : data_.values) {
    if (!std::isfinite(value)) continue;
    low_ = std::min(low_, value);
    high_ = std::max(high_, value);
  }
  // Without a finite value low_ is still above high_; both become 0 so that the scale labels stay
  // finite.
  if (!(low_ <= high_)) low_ = high_ = 0;
  update();
}

QRectF SweepPlot::plot_area() const {
  // The heat map keeps 56 + 18 + 48 = 122 pixels on the right for the colour bar and its numbers;
  // a line needs only 24.
  const double right = data_.y.empty() ? kMargin / 2 : kBarGap + kBarWidth + kMargin;
  return QRectF(kMargin + 16, kMargin / 2, width() - kMargin - 16 - right,
                height() - kMargin * 1.5);
}

QPointF SweepPlot::line_position(const QRectF& area, std::size_t point) const {
  // The width is divided by gaps, not points: 11 points make 10 gaps, so point 5 sits in the
  // middle. The floor of 1 keeps a single point from dividing by zero and puts it at the left
  // edge.
  const double n = static_cast<double>(std::max<std::size_t>(data_.x.size() - 1, 1));
  const double x = area.left() + area.width() * static_cast<double>(point) / n;
  const double share = share_of(data_.values[point], low_, high_);
  return {x, area.bottom() - area.height() * (std::isnan(share) ? 0 : share)};
}

QSizeF SweepPlot::cell_size(const QRectF& area) const {
  return {area.width() / static_cast<double>(data_.x.size()),
          area.height() / static_cast<double>(data_.y.size())};
}

QRectF SweepPlot::cell(const QRectF& area, std::size_t point) const {
  const std::size_t rows = data_.y.size();
  const QSizeF size = cell_size(area);
  // With 3 rows, point 7 is column 2, row 1.
  const auto column = static_cast<double>(point / rows);
  const auto row = static_cast<double>(point % rows);
  // Row 0 lies at the bottom while y grows downwards, so a cell's top edge is row + 1 heights
  // above the area's bottom.
  return {area.left() + column * size.width(), area.bottom() - (row + 1) * size.height(),
          size.width(), size.height()};
}

std::optional<std::size_t> SweepPlot::cell_at(const QRectF& area, QPointF at) const {
  const QSizeF size = cell_size(area);
  // A cell holds its edges, so on an edge two cells share the lower one is hit.
  const double column = std::max(std::ceil((at.x() - area.left()) / size.width()) - 1, 0.0);
  // With cells 10 high, a distance of 10 from the bottom gives row 0 and 10.5 gives row 1. A
  // distance of 0 would give -1, which max lifts to 0.
  const double row = std::max(std::ceil((area.bottom() - at.y()) / size.height()) - 1, 0.0);
  const std::size_t rows = data_.y.size();
  if (column >= static_cast<double>(data_.x.size()) || row >= static_cast<double>(rows)) return {};
  const std::size_t point = static_cast<std::size_t>(column) * rows + static_cast<std::size_t>(row);
  // Positions left of or below the area were also lifted to 0, so contains() has to turn them
  // away.
  if (point >= data_.values.size() || !cell(area, point).contains(at)) return {};
  return point;
}

std::optional<std::size_t> SweepPlot::point_at(QPointF at) const {
  const QRectF area = plot_area();
  if (!data_.y.empty()) return cell_at(area, at);
  for (std::size_t i = 0; i < data_.values.size(); ++i) {
    // The first point within reach is taken, so among crowded dots the lower index wins.
    if (QLineF(at, line_position(area, i)).length() <= kHoverReach) return i;
  }
  return {};
}

std::string SweepPlot::point_text(std::size_t point) const {
  // One row for a single axis makes point / rows the index into x itself.
  const std::size_t rows = std::max<std::size_t>(data_.y.size(), 1);
  std::string text = data_.keys[0] + " = " + shortest_text(data_.x[point / rows]);
  if (!data_.y.empty()) text += "\n" + data_.keys[1] + " = " + shortest_text(data_.y[point % rows]);
  return text + "\n" + data_.quantity + " = " + shortest_text(data_.values[point]);
}

void SweepPlot::paint_line(QPainter& painter, const QRectF& area) const {
  QPolygonF line;
  for (std::size_t i = 0; i < data_.values.size(); ++i) {
    // A point without a finite value is left out, so the line joins its neighbours directly.
    if (std::isfinite(data_.values[i])) line << line_position(area, i);
  }
  painter.setPen(QPen(colour(colours::kSweepLine), 1.5));
  painter.drawPolyline(line);
  for (std::size_t i = 0; i < data_.values.size(); ++i) {
    if (!std::isfinite(data_.values[i])) continue;
    const bool chosen = selected_ == i;
    painter.setBrush(colour(chosen ? colours::kSweepSelected : colours::kSweepLine));
    const double r = chosen ? kDotRadius * 1.6 : kDotRadius;
    painter.drawEllipse(line_position(area, i), r, r);
  }
  painter.setPen(colour(colours::kBlack));
  painter.drawText(QRectF(0, area.top() - 8, kMargin + 12, 16), Qt::AlignRight, scale_text(high_));
  painter.drawText(QRectF(0, area.bottom() - 8, kMargin + 12, 16), Qt::AlignRight,
                   scale_text(low_));
}

void SweepPlot::paint_heat_map(QPainter& painter, const QRectF& area) const {
  painter.setPen(Qt::NoPen);
  for (std::size_t i = 0; i < data_.values.size(); ++i) {
    painter.setBrush(heat(share_of(data_.values[i], low_, high_)));
    painter.drawRect(cell(area, i));
  }
  // Drawn after all the cells, or later neighbours would cover part of the outline.
  if (selected_) {
    painter.setPen(QPen(colour(colours::kBlack), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell(area, *selected_));
  }
  // The colour bar, highest at the top.
  const QRectF bar(area.right() + kBarGap / 3, area.top(), kBarWidth, area.height());
  QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
  // The gradient blends between stops in RGB, so stops along the ramp keep the bar close to the
  // hues that heat gives the cells.
  for (double share : {0.0, 0.25, 0.5, 0.75, 1.0}) gradient.setColorAt(share, heat(share));
  painter.setPen(colour(colours::kBlack));
  painter.setBrush(gradient);
  painter.drawRect(bar);
  painter.drawText(QPointF(bar.right() + 4, bar.top() + 10), scale_text(high_));
  painter.drawText(QPointF(bar.right() + 4, bar.bottom()), scale_text(low_));
  painter.drawText(QRectF(0, area.top(), kMargin + 12, 16), Qt::AlignRight,
                   scale_text(data_.y.back()));
  painter.drawText(QRectF(0, area.bottom() - 16, kMargin + 12, 16), Qt::AlignRight,
                   scale_text(data_.y.front()));
  // The turned coordinates must be undone, as paintEvent draws its labels after this with the same
  // painter.
  painter.save();
  painter.translate(12, area.center().y());
  painter.rotate(-90);
  painter.drawText(QPointF(-40, 0), toolkit::to_qstring(data_.keys[1]));
  painter.restore();
}

void SweepPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), colour(colours::kWhite));
  const QRectF area = plot_area();
  painter.setPen(colour(colours::kSweepFrame));
  painter.drawRect(area);
  // The labels below read keys[0] and the ends of x, which need at least one element.
  if (data_.values.empty()) return;
  if (data_.y.empty()) {
    paint_line(painter, area);
  } else {
    paint_heat_map(painter, area);
  }
  painter.setPen(colour(colours::kBlack));
  painter.drawText(QRectF(area.left(), area.bottom() + 4, 120, 16), Qt::AlignLeft,
                   scale_text(data_.x.front()));
  painter.drawText(QRectF(area.right() - 120, area.bottom() + 4, 120, 16), Qt::AlignRight,
                   scale_text(data_.x.back()));
  painter.drawText(QRectF(area.left(), area.bottom() + 4, area.width(), 32), Qt::AlignHCenter,
                   toolkit::to_qstring(data_.keys[0]));
  painter.drawText(QRectF(area.left(), 2, area.width(), 16), Qt::AlignHCenter,
                   toolkit::to_qstring(data_.quantity));
}

void SweepPlot::mouseMoveEvent(QMouseEvent* event) {
  const std::optional<std::size_t> point = point_at(event->position());
  if (point) {
    QToolTip::showText(event->globalPosition().toPoint(), toolkit::to_qstring(point_text(*point)),
                       this);
  } else {
    QToolTip::hideText();
  }
}

void SweepPlot::mousePressEvent(QMouseEvent* event) {
  const std::optional<std::size_t> point = point_at(event->position());
  if (!point) return;
  selected_ = point;
  update();
  // selected_ is set before the call, so a handler that asks selected() gets the new point.
  if (on_select) on_select(*point);
}

}  // namespace tarvik
