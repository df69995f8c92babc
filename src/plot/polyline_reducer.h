#pragma once
// Reduces a long polyline to what a raster can show, for surfaces that paint pixels.
//
// A run of 500,000 steps puts hundreds of trace segments on every pixel column. Consecutive
// points that fall into one column are replaced by the column's entry point, its lowest and
// highest points in the order they occurred, and its exit point: the segments between
// consecutive points of a column stay inside it, so the column shows the same vertical
// extent, every peak included, and the joins to the neighbouring columns are unchanged.
// Coordinates are device pixels; a column is [c, c + 1).

#include <cstddef>
#include <vector>

namespace tarvik {

struct PixelPoint {
  double x, y;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

class PolylineReducer {
 public:
  // Starts a new polyline; keeps the memory of the previous ones.
  void clear();
  void add(PixelPoint point);
  bool empty() const { return count_ == 0 && points_.empty(); }
  // The reduced polyline through every point added since clear().
  const std::vector<PixelPoint>& finish();

 private:
  void close_column();

  std::vector<PixelPoint> points_;
  double column_ = 0;
  PixelPoint entry_{}, low_{}, high_{}, last_{};
  std::size_t low_index_ = 0, high_index_ = 0;
  std::size_t count_ = 0;  // points in the open column
};

}  // namespace tarvik
