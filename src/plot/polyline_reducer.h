#pragma once
// Reduces a long polyline to what a raster can show, for surfaces that paint pixels: the
// points of one pixel column, [c, c + 1) in device pixels, merged as ColumnMerger does.

#include <vector>

#include "plot/column_merger.h"

namespace tarvik {

using PixelPoint = TracePoint;

class PolylineReducer {
 public:
  // Starts a new polyline; keeps the memory of the previous ones.
  void clear();
  void add(PixelPoint point);
  bool empty() const { return merger_.empty() && points_.empty(); }
  // The reduced polyline through every point added since clear().
  const std::vector<PixelPoint>& finish();

 private:
  ColumnMerger merger_{1};
  std::vector<PixelPoint> points_;
};

}  // namespace tarvik
