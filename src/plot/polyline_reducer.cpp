#include "plot/polyline_reducer.h"

#include <cmath>

namespace tarvik {

void PolylineReducer::clear() {
  points_.clear();
  count_ = 0;
}

namespace {

// The floor, by a conversion rather than a call into the maths library: it runs for every
// segment of every trace. Pixel coordinates stay far inside the integer range.
double column_of(double x) {
  const double truncated = static_cast<double>(static_cast<long long>(x));
  return truncated > x ? truncated - 1 : truncated;
}

}  // namespace

void PolylineReducer::add(PixelPoint p) {
  const double column = column_of(p.x);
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
  close_column();
  column_ = column;
  entry_ = low_ = high_ = last_ = p;
  low_index_ = high_index_ = 0;
  count_ = 1;
}

void PolylineReducer::close_column() {
  if (count_ == 0) return;
  points_.push_back(entry_);
  const std::size_t exit_index = count_ - 1;
  // the extremes that are neither the entry nor the exit, in the order they occurred
  const bool low_first = low_index_ < high_index_;
  const PixelPoint* inner[2] = {low_first ? &low_ : &high_, low_first ? &high_ : &low_};
  const std::size_t inner_index[2] = {low_first ? low_index_ : high_index_,
                                      low_first ? high_index_ : low_index_};
  for (int i = 0; i < 2; ++i) {
    if (inner_index[i] > 0 && inner_index[i] < exit_index) points_.push_back(*inner[i]);
  }
  if (exit_index > 0) points_.push_back(last_);
  count_ = 0;
}

const std::vector<PixelPoint>& PolylineReducer::finish() {
  close_column();
  return points_;
}

}  // namespace tarvik
