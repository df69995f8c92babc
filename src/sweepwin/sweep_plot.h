#pragma once
// The sweep's picture: for one swept field a line with a dot per design, for two a heat map
// with a colour bar. Hovering a point shows its values; a click selects it.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvik {

struct SweepPlotData {
  std::vector<std::string> keys;  // one or two swept keys
  std::vector<double> x;          // the first key's values
  std::vector<double> y;          // the second key's values; empty for one key
  std::vector<double> values;     // the quantity per point, x outermost; NaN for none
  std::string quantity;           // its name and unit
};

class SweepPlot : public QWidget {
 public:
  explicit SweepPlot(QWidget* parent);

  void set_data(SweepPlotData shown);
  const SweepPlotData& data() const { return data_; }
  std::function<void(std::size_t point)> on_select;
  std::optional<std::size_t> selected() const { return selected_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRectF plot_area() const;
  // The point under `at`; none away from every point.
  std::optional<std::size_t> point_at(QPointF at) const;
  // The places of the points inside the plot area `area`.
  QPointF line_position(const QRectF& area, std::size_t point) const;
  QSizeF cell_size(const QRectF& area) const;
  QRectF cell(const QRectF& area, std::size_t point) const;
  std::optional<std::size_t> cell_at(const QRectF& area, QPointF at) const;
  std::string point_text(std::size_t point) const;
  void paint_line(QPainter& painter, const QRectF& area) const;
  void paint_heat_map(QPainter& painter, const QRectF& area) const;

  SweepPlotData data_;
  double low_ = 0;
  double high_ = 1;
  std::optional<std::size_t> selected_;
};

}  // namespace tarvik
