#pragma once
// The picture of the B-H editor's curve: B against H over the table's points in index order,
// a line through them and a dot on each, with both axes, their values and their titles.
//
// H is drawn on a logarithmic axis, decade by decade from the one below the least positive H
// to the one above the largest: the knee of an iron's curve lies below a few hundred A/m and
// its saturation above a million. A log axis has no place for H = 0, the point every curve
// starts from, so the axis begins with a short stretch of its own for it, marked "0" and
// broken off from the first decade by two slanted strokes; a point with H at or below zero
// is drawn there. B stays linear, from the smaller of 0 and the least B to the largest.

#include <QPointF>
#include <QRectF>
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

  // Where a point (H, B) is drawn, in the widget's pixels.
  QPointF position_of(QPointF point) const;
  // The decades of the H axis, as powers of ten: the first and the last.
  int first_decade() const;
  int last_decade() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF plot_area() const;
  std::vector<QPointF> points_;
};

}  // namespace tarvik
