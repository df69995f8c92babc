#pragma once
// The sweep's picture: for one swept field a line with a dot per design, for two a heat map
// in viridis with a colour bar; both with numbered ticks, a light grid and their axes' units.
// The optimiser's evaluations show as dots alone, those that break a limit in grey, with a
// ring around the best design. Hovering a point shows what the window says of it; a click
// selects it.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sweepwin/sweep_scale.h"

namespace tarvik {

inline constexpr const char* kOffLimitsText = "breaks the limit";

struct SweepPlotData {
  std::vector<std::string> keys;  // one or two swept keys
  std::vector<double> x;          // the first key's values
  std::vector<double> y;          // the second key's values; empty for one key
  bool x_log = false;             // the values spaced geometrically
  bool y_log = false;
  std::vector<double> values;       // the quantity per point, x outermost; NaN for none
  std::string quantity;             // its name and unit
  bool joined = true;               // a line through the dots
  std::vector<bool> off_limits;     // per point, true where it breaks a limit; empty for none
  std::optional<std::size_t> best;  // the point marked as the best
};

class SweepPlot : public QWidget {
 public:
  explicit SweepPlot(QWidget* parent);

  void set_data(SweepPlotData shown);
  const SweepPlotData& data() const { return data_; }
  std::function<void(std::size_t point)> on_select;
  // The hover's text for a point.
  std::function<std::string(std::size_t point)> describe;
  std::optional<std::size_t> selected() const { return selected_; }
  // The centre of a point's dot or cell.
  QPointF point_position(std::size_t point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  struct Tick {
    double at;  // x or y in the widget
    QString label;
  };

  bool heat_map() const { return !data_.y.empty(); }
  QRectF plot_area() const;
  // The point under `at`; none away from every point.
  std::optional<std::size_t> point_at(QPointF at) const;
  SweepScale x_scale() const;
  SweepScale y_scale() const;
  // The line plot's value axis: the values' range with a little room above and below.
  SweepScale value_scale() const;
  SweepScale vertical_scale() const;
  int most_vertical_ticks() const;
  std::vector<double> vertical_tick_values() const;
  // The colour bar's, over the values' range.
  std::vector<double> bar_tick_values() const;
  QSizeF cell_size(const QRectF& area) const;
  QRectF cell(const QRectF& area, std::size_t point) const;
  std::optional<std::size_t> cell_at(const QRectF& area, QPointF at) const;
  std::vector<Tick> x_ticks(const QRectF& area) const;
  std::vector<Tick> y_ticks(const QRectF& area) const;
  void paint_grid(QPainter& painter, const QRectF& area) const;
  void paint_scales(QPainter& painter, const QRectF& area) const;
  void paint_line(QPainter& painter, const QRectF& area) const;
  void paint_legend(QPainter& painter, const QRectF& area) const;
  void paint_heat_map(QPainter& painter, const QRectF& area) const;
  void paint_colour_bar(QPainter& painter, const QRectF& area) const;

  SweepPlotData data_;
  double low_ = 0;
  double high_ = 1;
  std::optional<std::size_t> selected_;
};

}  // namespace tarvik
