#pragma once
// Merges a trace's points that fall on one pixel column of a raster surface, as they stream
// in: a fine time step puts hundreds of samples on every column, and a surface that paints
// pixels shows no more of them than the column's entry point, its lowest and highest points
// in the order they came, and its exit point. Segments between those points stay inside the
// column, so the column keeps its vertical extent, every peak included, and its joins to the
// neighbouring columns.
//
// A column is `width` wide, in the units of the points; a width of 0 passes every point on
// at once, for surfaces that must see every segment. Points are passed on when their column
// is complete, and the last column's at finish().

#include <cstddef>

namespace tarvik {

struct TracePoint {
  double x, y;
  friend bool operator==(const TracePoint&, const TracePoint&) = default;
};

class ColumnMerger {
 public:
  explicit ColumnMerger(double width = 0)
      : width_(width), columns_per_unit_(width > 0 ? 1 / width : 0) {}

  bool empty() const { return count_ == 0; }

  template <class PassOn>
  void add(TracePoint p, PassOn&& pass_on) {
    add_in(column_of(p.x), p, pass_on);
  }

  // The column of x, for add_in: traces that share their x share it too.
  double column_of(double x) const { return width_ > 0 ? floor_of(x * columns_per_unit_) : 0; }

  // add() with the point's column worked out already, as column_of(p.x) gives it.
  template <class PassOn>
  void add_in(double column, TracePoint p, PassOn&& pass_on) {
    if (width_ <= 0) {
      pass_on(p);
      return;
    }
    if (count_ > 0 && column == column_) {
      if (p.y < low_.y) {
        low_ = p;
        low_index_ = count_;
      }
      if (p.y > high_.y) {
        high_ = p;
        high_index_ = count_;
      }
      last_ = p;
      ++count_;
      return;
    }
    finish(pass_on);
    column_ = column;
    entry_ = low_ = high_ = last_ = p;
    low_index_ = high_index_ = 0;
    count_ = 1;
  }

  // Passes on what the open column holds.
  template <class PassOn>
  void finish(PassOn&& pass_on) {
    if (count_ == 0) return;
    pass_on(entry_);
    const std::size_t exit_index = count_ - 1;
    const bool low_first = low_index_ < high_index_;
    const TracePoint& first = low_first ? low_ : high_;
    const TracePoint& second = low_first ? high_ : low_;
    const std::size_t first_index = low_first ? low_index_ : high_index_;
    const std::size_t second_index = low_first ? high_index_ : low_index_;
    if (first_index > 0 && first_index < exit_index) pass_on(first);
    if (second_index > 0 && second_index < exit_index) pass_on(second);
    if (exit_index > 0) pass_on(last_);
    count_ = 0;
  }

 private:
  // The floor by a conversion, not a call into the maths library: it runs for every point.
  // Columns of a drawing stay far inside the integer range.
  static double floor_of(double x) {
    const double truncated = static_cast<double>(static_cast<long long>(x));
    return truncated > x ? truncated - 1 : truncated;
  }

  double width_;
  double columns_per_unit_;
  double column_ = 0;
  TracePoint entry_{}, low_{}, high_{}, last_{};
  std::size_t low_index_ = 0, high_index_ = 0;
  std::size_t count_ = 0;  // points in the open column
};

}  // namespace tarvik
