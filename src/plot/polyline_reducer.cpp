/*
 * Collects the points a ColumnMerger passes on; finish ends a line, and clear must precede the
 * next one, emptying the returned vector.
 */
#include "plot/polyline_reducer.h"

namespace tarvik {

void PolylineReducer::clear() {
  points_.clear();
  merger_ = ColumnMerger(1);
}

void PolylineReducer::add(PixelPoint point) {
  merger_.add(point, [this](PixelPoint kept) { points_.push_back(kept); });
}

const std::vector<PixelPoint>& PolylineReducer::finish() {
  merger_.finish([this](PixelPoint kept) { points_.push_back(kept); });
  return points_;
}

}  // namespace tarvik
