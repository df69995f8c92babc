#pragma once
// The picture of the B-H editor's curve: B against H over the table's points in index order,
// a line through them and a dot on each, with both axes, their end values and their titles.

#include <QPointF>
#include <QWidget>
#include <vector>

namespace tarvik {

class BhCurveView : public QWidget {
 public:
  static constexpr const char* kHAxisTitle = "H [A/m]";
  static constexpr const char* kBAxisTitle = "B [T]";

  explicit BhCurveView(QWidget* parent);

  // x: H in A/m, y: B in T; schedules a repaint.
  void set_points(std::vector<QPointF> points);
  const std::vector<QPointF>& points() const { return points_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<QPointF> points_;
};

}  // namespace tarvik
