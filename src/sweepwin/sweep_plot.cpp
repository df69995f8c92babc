/*
 * Draws a sweep's results as a line plot over one key or a heat map over two, and finds the point
 * under the mouse. set_data stores the results and the range of their finite values, from which
 * the value axis, the cell colours and the colour bar are all scaled. plot_area derives the frame
 * from the font and the tick labels; painting and hit testing both go through it, so a point is
 * found where it was drawn. Hovering asks `describe` for a tooltip, while a click moves the
 * selection, repaints and tells `on_select`.
 */
#include "sweepwin/sweep_plot.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "core/colours.h"
#include "core/number_text.h"
#include "sweep/shown_results.h"
#include "toolkit/qt_colour.h"
#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

constexpr const char* kBestLegend = "best design";

// In units of the font's line height, so that the plot keeps its proportions at any scale.
constexpr double kGap = 0.35;
constexpr double kTickLength = 0.3;
constexpr double kBarWidth = 1.1;
constexpr double kDotRadius = 0.22;
// Nearly three dot radii, so that a dot can be hit without landing right on it.
constexpr double kHoverReach = 0.6;
// The spacing of the numbered ticks: at least these many line heights apart upward, and this
// many label widths apart across.
constexpr double kTickRowsApart = 2.2;
constexpr double kTickLabelsApart = 1.6;
// The room above the highest value and below the lowest, as a share of their range.
constexpr double kValueRoom = 0.05;
// The grid over the heat map's cells is lighter still, so that it does not hide a colour.
constexpr double kHeatGridOpacity = 0.45;

// A tick's value as its round decimal, which the ticks are.
QString tick_label(double value) {
  return toolkit::to_qstring(shortest_text(value));
}

QColor colour(Colour of) {
  return toolkit::to_qcolor(of);
}

// A NaN share gets a colour of its own and is kept out of the colour map.
QColor heat(double share) {
  if (std::isnan(share)) return colour(colours::kSweepNoValue);
  return colour(viridis(share));
}

// Where a share of an axis sits along `length` from `start`: for a line plot the ends are the
// ends of the axis; for `cells` heat-map cells they are the centres of the first and last.
double along(double start, double length, std::size_t cells, double share) {
  if (cells == 0) return start + length * share;
  const double cell = length / static_cast<double>(cells);
  // Four cells over a length of 400 put share 0 at 50 and share 1 at 350. With a single cell the
  // share drops out and the result is its centre.
  return start + cell * (0.5 + share * static_cast<double>(cells - 1));
}

double widest(const QFontMetricsF& metrics, const std::vector<double>& values) {
  double width = 0;
  for (double value : values) width = std::max(width, metrics.horizontalAdvance(tick_label(value)));
  return width;
}

}  // namespace

SweepPlot::SweepPlot(QWidget* parent) : QWidget(parent) {
  // Without tracking, Qt sends move events just while a button is held, and hovering would show no
  // tooltip.
  setMouseTracking(true);
  setMinimumSize(480, 320);
}

void SweepPlot::set_data(SweepPlotData shown) {
  data_ = std::move(shown);
  // The selection is an index into the old points and means nothing for the new ones.
  selected_.reset();
  // The range starts inverted, so that the first finite value sets both ends.
  low_ = INFINITY;
  high_ = -INFINITY;
  for (double value : data_.values) {
    // NaN and infinite values stay out, as one of them would spoil the scale for the rest.
    if (!std::isfinite(value)) continue;
    low_ = std::min(low_, value);
    high_ = std::max(high_, value);
  }
  // Still inverted means that no value was finite; the range then collapses to zero.
  if (!(low_ <= high_)) low_ = high_ = 0;
  update();
}

// The ends are the first and last values, not the smallest and largest, so a sweep that runs
// downward keeps its direction.
SweepScale SweepPlot::x_scale() const {
  if (data_.x.empty()) return {};
  return {data_.x.front(), data_.x.back(), data_.x_log};
}

SweepScale SweepPlot::y_scale() const {
  if (data_.y.empty()) return {};
  return {data_.y.front(), data_.y.back(), data_.y_log};
}

SweepScale SweepPlot::value_scale() const {
  // Values from 10 to 30 get a room of 1, for an axis from 9 to 31, which keeps the extreme dots
  // off the frame.
  const double room = (high_ - low_) * kValueRoom;
  return {low_ - room, high_ + room, false};
}

SweepScale SweepPlot::vertical_scale() const {
  return heat_map() ? y_scale() : value_scale();
}

// As many ticks as the widget's height leaves room for; the plot area is a little lower.
int SweepPlot::most_vertical_ticks() const {
  // Taken from the widget and not from plot_area, which needs the widths of these very tick labels
  // and would call back here without end. A line height of 20 in a widget 440 high gives 440 / 44
  // = 10 ticks.
  const double line = QFontMetricsF(font()).height();
  return std::max(2, static_cast<int>(height() / (line * kTickRowsApart)));
}

std::vector<double> SweepPlot::vertical_tick_values() const {
  if (data_.values.empty()) return {};
  return vertical_scale().ticks(most_vertical_ticks());
}

std::vector<double> SweepPlot::bar_tick_values() const {
  // The bare range without the room of value_scale, since the bar's ends are the lowest and
  // highest values themselves.
  return SweepScale{low_, high_, false}.ticks(most_vertical_ticks());
}

QRectF SweepPlot::plot_area() const {
  const QFontMetricsF metrics(font());
  const double line = metrics.height();
  const double gap = line * kGap;
  // Inward from the widget's edge: the turned title, the widest number and the tick mark, with
  // gaps between. paint_scales places them by the same measures, so a change here needs one there.
  const double left =
      gap + line + gap + widest(metrics, vertical_tick_values()) + gap + line * kTickLength;
  // One line above the frame, for the legend or for the quantity over the colour bar.
  const double top = line + gap;
  const double bottom = line * kTickLength + gap + line + gap + line + gap;
  // A number centred on a tick at the far end reaches past the frame, so the line plot keeps a
  // label's width free. The heat map needs room for the colour bar and its numbers instead.
  double right = gap + metrics.horizontalAdvance(tick_label(data_.x.empty() ? 0 : data_.x.back()));
  if (heat_map()) {
    right = 2 * gap + line * kBarWidth + gap + line * kTickLength +
            widest(metrics, bar_tick_values()) + gap;
  }
  // At least one pixel either way, so that a widget smaller than its margins does not give a
  // negative area or cells of no size.
  return {left, top, std::max(width() - left - right, 1.0), std::max(height() - top - bottom, 1.0)};
}

QPointF SweepPlot::point_position(std::size_t point) const {
  const QRectF area = plot_area();
  if (heat_map()) return cell(area, point).center();
  const double x = along(area.left(), area.width(), 0, x_scale().share(data_.x[point]));
  const double share = value_scale().share(data_.values[point]);
  // Shares grow upward while Qt's y grows downward, hence the subtraction from the bottom. A NaN
  // share is put on the bottom edge to keep the position a number.
  return {x, area.bottom() - area.height() * (std::isnan(share) ? 0 : share)};
}

// Both axes must hold values, as their counts are divisors.
QSizeF SweepPlot::cell_size(const QRectF& area) const {
  return {area.width() / static_cast<double>(data_.x.size()),
          area.height() / static_cast<double>(data_.y.size())};
}

QRectF SweepPlot::cell(const QRectF& area, std::size_t point) const {
  const std::size_t rows = data_.y.size();
  const QSizeF size = cell_size(area);
  // Points come in the order of SweepGrid, the last key turning fastest, so a column's rows follow
  // one another. With 3 rows, point 7 lies in column 7 / 3 = 2 and row 7 % 3 = 1, counted from the
  // bottom.
  const auto column = static_cast<double>(point / rows);
  const auto row = static_cast<double>(point % rows);
  return {area.left() + column * size.width(), area.bottom() - (row + 1) * size.height(),
          size.width(), size.height()};
}

std::optional<std::size_t> SweepPlot::cell_at(const QRectF& area, QPointF at) const {
  // Inverts cell. With cells 100 wide, an offset of 250 gives ceil(2.5) - 1 = 2 and the shared
  // edge at 200 gives 1; an offset of 0 would give -1 and is raised to 0.
  const QSizeF size = cell_size(area);
  // A cell holds its edges, so on an edge two cells share the lower one is hit.
  const double column = std::max(std::ceil((at.x() - area.left()) / size.width()) - 1, 0.0);
  const double row = std::max(std::ceil((area.bottom() - at.y()) / size.height()) - 1, 0.0);
  const std::size_t rows = data_.y.size();
  // Compared as doubles before the casts, so that a position far outside is not converted to an
  // index.
  if (column >= static_cast<double>(data_.x.size()) || row >= static_cast<double>(rows)) return {};
  const std::size_t point = static_cast<std::size_t>(column) * rows + static_cast<std::size_t>(row);
  // Positions left of the area or below it were raised to the first column or row, so the cell
  // itself has the last word. The values may also be fewer than the cells.
  if (point >= data_.values.size() || !cell(area, point).contains(at)) return {};
  return point;
}

std::optional<std::size_t> SweepPlot::point_at(QPointF at) const {
  const QRectF area = plot_area();
  if (heat_map()) return cell_at(area, at);
  const double reach = QFontMetricsF(font()).height() * kHoverReach;
  // Where dots overlap, the first within reach in point order is taken, not the nearest. Points
  // without a finite value have no dot and cannot be hit.
  for (std::size_t i = 0; i < data_.values.size(); ++i) {
    if (std::isfinite(data_.values[i]) && QLineF(at, point_position(i)).length() <= reach) {
      return i;
    }
  }
  return {};
}

std::vector<SweepPlot::Tick> SweepPlot::x_ticks(const QRectF& area) const {
  const QFontMetricsF metrics(font());
  const SweepScale scale = x_scale();
  // The labels of the two ends stand for the width of all. The line height is the least width, so
  // that one-digit labels do not crowd the axis.
  const double label = std::max(widest(metrics, {scale.from, scale.to}), metrics.height());
  const int most = std::max(2, static_cast<int>(area.width() / (label * kTickLabelsApart)));
  // Zero cells spreads the ticks over the whole axis; a heat map's ticks must meet the centres of
  // its cells.
  const std::size_t cells = heat_map() ? data_.x.size() : 0;
  std::vector<Tick> ticks;
  for (double value : scale.ticks(most)) {
    ticks.push_back(
        {along(area.left(), area.width(), cells, scale.share(value)), tick_label(value)});
  }
  return ticks;
}

std::vector<SweepPlot::Tick> SweepPlot::y_ticks(const QRectF& area) const {
  const SweepScale scale = vertical_scale();
  const std::size_t cells = heat_map() ? data_.y.size() : 0;
  std::vector<Tick> ticks;
  for (double value : vertical_tick_values()) {
    ticks.push_back(
        {area.bottom() - along(0, area.height(), cells, scale.share(value)), tick_label(value)});
  }
  return ticks;
}

// Uses the same ticks as paint_scales, so that the grid lines meet the numbered marks.
void SweepPlot::paint_grid(QPainter& painter, const QRectF& area) const {
  painter.setPen(QPen(colour(colours::kSweepGrid), 1));
  for (const Tick& tick : x_ticks(area)) {
    painter.drawLine(QPointF(tick.at, area.top()), QPointF(tick.at, area.bottom()));
  }
  for (const Tick& tick : y_ticks(area)) {
    painter.drawLine(QPointF(area.left(), tick.at), QPointF(area.right(), tick.at));
  }
}

// The ticks and their numbers outside the frame, and the axes' titles with their units.
void SweepPlot::paint_scales(QPainter& painter, const QRectF& area) const {
  const QFontMetricsF metrics(font());
  const double line = metrics.height();
  const double gap = line * kGap;
  const double tick_length = line * kTickLength;
  painter.setPen(colour(colours::kBlack));
  for (const Tick& tick : x_ticks(area)) {
    painter.drawLine(QPointF(tick.at, area.bottom()),
                     QPointF(tick.at, area.bottom() + tick_length));
    const double width = metrics.horizontalAdvance(tick.label);
    painter.drawText(QRectF(tick.at - width / 2, area.bottom() + tick_length + gap, width, line),
                     Qt::AlignCenter, tick.label);
  }
  for (const Tick& tick : y_ticks(area)) {
    painter.drawLine(QPointF(area.left() - tick_length, tick.at), QPointF(area.left(), tick.at));
    const double right = area.left() - tick_length - gap;
    painter.drawText(QRectF(0, tick.at - line / 2, right, line), Qt::AlignRight | Qt::AlignVCenter,
                     tick.label);
  }
  painter.drawText(QRectF(area.left(), height() - gap - line, area.width(), line), Qt::AlignHCenter,
                   toolkit::to_qstring(key_caption(data_.keys[0])));
  // A heat map has its second key upward and shows the quantity by colour; a line plot has the
  // quantity itself there.
  const std::string vertical = heat_map() ? key_caption(data_.keys[1]) : data_.quantity;
  painter.save();
  // After the turn by -90 degrees, x runs up the widget and y to the right. The rectangle centred
  // on the origin thus spans the frame's height, and the title reads from bottom to top.
  painter.translate(gap, area.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-area.height() / 2, 0, area.height(), line), Qt::AlignHCenter,
                   toolkit::to_qstring(vertical));
  painter.restore();
}

void SweepPlot::paint_line(QPainter& painter, const QRectF& area) const {
  const double line_height = QFontMetricsF(font()).height();
  // The line goes first, so that the dots lie on top of it.
  if (data_.joined) {
    QPolygonF line;
    for (std::size_t i = 0; i < data_.values.size(); ++i) {
      // A point without a finite value is left out, and the line runs straight between its
      // neighbours.
      if (std::isfinite(data_.values[i])) line << point_position(i);
    }
    painter.setPen(QPen(colour(colours::kSweepLine), 1.5));
    painter.drawPolyline(line);
  }
  painter.setPen(Qt::NoPen);
  const double radius = line_height * kDotRadius;
  for (std::size_t i = 0; i < data_.values.size(); ++i) {
    if (!std::isfinite(data_.values[i])) continue;
    const bool chosen = selected_ == i;
    // The flags may be fewer than the points, or none at all; a point without one counts as within
    // the limits.
    const bool off = i < data_.off_limits.size() && data_.off_limits[i];
    // The selection's colour wins over the grey of a point off the limits.
    painter.setBrush(colour(chosen ? colours::kSweepSelected
                                   : (off ? colours::kSweepGreyed : colours::kSweepLine)));
    const double r = chosen ? radius * 1.6 : radius;
    painter.drawEllipse(point_position(i), r, r);
  }
  // The ring is wider than a selected dot, 2.4 radii against 1.6, so both marks show on the same
  // point.
  if (data_.best && *data_.best < data_.values.size()) {
    painter.setPen(QPen(colour(colours::kSweepBest), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(point_position(*data_.best), radius * 2.4, radius * 2.4);
  }
  paint_legend(painter, area);
}

// What the optimiser's marks mean, in the room above the plot area.
void SweepPlot::paint_legend(QPainter& painter, const QRectF& area) const {
  const bool any_off =
      std::find(data_.off_limits.begin(), data_.off_limits.end(), true) != data_.off_limits.end();
  if (!data_.best && !any_off) return;
  const QFontMetricsF metrics(font());
  const double line = metrics.height();
  const double radius = line * kDotRadius;
  // The middle of the top margin: that is 1 + 0.35 line heights tall, and this lies 0.5 + 0.175
  // above the frame.
  const double y = area.top() - line * (0.5 + kGap / 2);
  // x moves on past each part drawn, so the second entry starts at the left when there is no best
  // design.
  double x = area.left() + radius * 2.4;
  if (data_.best) {
    painter.setPen(QPen(colour(colours::kSweepBest), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(x, y), radius * 2, radius * 2);
    x += radius * 2.4 + line * kGap;
    painter.setPen(colour(colours::kBlack));
    painter.drawText(QRectF(x, y - line / 2, metrics.horizontalAdvance(kBestLegend) + 1, line),
                     Qt::AlignLeft | Qt::AlignVCenter, kBestLegend);
    x += metrics.horizontalAdvance(kBestLegend) + line;
  }
  if (any_off) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(colours::kSweepGreyed));
    painter.drawEllipse(QPointF(x, y), radius, radius);
    x += radius + line * kGap;
    painter.setPen(colour(colours::kBlack));
    painter.drawText(QRectF(x, y - line / 2, metrics.horizontalAdvance(kOffLimitsText) + 1, line),
                     Qt::AlignLeft | Qt::AlignVCenter, kOffLimitsText);
  }
}

void SweepPlot::paint_heat_map(QPainter& painter, const QRectF& area) const {
  painter.setPen(Qt::NoPen);
  // The same bare range as the colour bar's, so that a cell's colour can be read off the bar.
  const SweepScale scale{low_, high_, false};
  for (std::size_t i = 0; i < data_.values.size(); ++i) {
    painter.setBrush(heat(scale.share(data_.values[i])));
    // A little wider than the cell, so that no seam of the background shows between cells.
    painter.drawRect(cell(area, i).adjusted(0, 0, 0.5, 0.5));
  }
  // Saved and restored around the grid, or the selection and the colour bar would be drawn faint
  // as well.
  painter.save();
  painter.setOpacity(kHeatGridOpacity);
  paint_grid(painter, area);
  painter.restore();
  if (selected_) {
    painter.setPen(QPen(colour(colours::kBlack), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell(area, *selected_));
  }
  paint_colour_bar(painter, area);
}

// The colour bar right of the map, highest at the top, numbered at round values, with the
// quantity above it.
void SweepPlot::paint_colour_bar(QPainter& painter, const QRectF& area) const {
  const QFontMetricsF metrics(font());
  const double line = metrics.height();
  const double gap = line * kGap;
  // The offset and the width are those that plot_area counted into the right margin.
  const QRectF bar(area.right() + 2 * gap, area.top(), line * kBarWidth, area.height());
  const SweepScale scale{low_, high_, false};
  // Runs from the bottom up, so that share 0 is the bar's foot, as the ticks below assume.
  QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
  for (std::size_t i = 0; i < kViridis.size(); ++i) {
    const double share = static_cast<double>(i) / static_cast<double>(kViridis.size() - 1);
    gradient.setColorAt(share, colour(kViridis[i]));
  }
  painter.setPen(colour(colours::kSweepFrame));
  painter.setBrush(gradient);
  painter.drawRect(bar);
  painter.setPen(colour(colours::kBlack));
  for (double value : bar_tick_values()) {
    const double y = bar.bottom() - bar.height() * scale.share(value);
    painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + line * kTickLength, y));
    painter.drawText(
        QRectF(bar.right() + line * kTickLength + gap, y - line / 2, width() - bar.right(), line),
        Qt::AlignLeft | Qt::AlignVCenter, tick_label(value));
  }
  painter.drawText(QRectF(0, area.top() - line - gap, width() - gap, line),
                   Qt::AlignRight | Qt::AlignVCenter, toolkit::to_qstring(data_.quantity));
}

void SweepPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), colour(colours::kWhite));
  const QRectF area = plot_area();
  // Without values there may be no keys or axes either, which the rest of the painting indexes, so
  // the bare frame is all that is drawn.
  if (data_.values.empty()) {
    painter.setPen(colour(colours::kSweepFrame));
    painter.drawRect(area);
    return;
  }
  // The frame is drawn over the cells, whose overlap reaches past the area, but under the line
  // plot's dots, so that a dot at the edge stays whole.
  if (heat_map()) {
    paint_heat_map(painter, area);
  } else {
    paint_grid(painter, area);
  }
  painter.setPen(colour(colours::kSweepFrame));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area);
  if (!heat_map()) paint_line(painter, area);
  paint_scales(painter, area);
}

void SweepPlot::mouseMoveEvent(QMouseEvent* event) {
  const std::optional<std::size_t> point = point_at(event->position());
  if (point && describe) {
    QToolTip::showText(event->globalPosition().toPoint(), toolkit::to_qstring(describe(*point)),
                       this);
  } else {
    // Also hides the last point's text once the mouse has left it.
    QToolTip::hideText();
  }
}

void SweepPlot::mousePressEvent(QMouseEvent* event) {
  const std::optional<std::size_t> point = point_at(event->position());
  // A click beside the points keeps the selection as it is.
  if (!point) return;
  selected_ = point;
  update();
  // Called last, so that the selection is already set when the owner hears of it.
  if (on_select) on_select(*point);
}

}  // namespace tarvik
