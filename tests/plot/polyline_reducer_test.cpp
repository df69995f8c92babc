#include "plot/polyline_reducer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvik {
namespace {

std::vector<PixelPoint> reduce(const std::vector<PixelPoint>& points) {
  PolylineReducer reducer;
  for (const auto& p : points) reducer.add(p);
  return reducer.finish();
}

struct ReduceCase {
  std::vector<PixelPoint> in, out;
};

class Reduce : public ::testing::TestWithParam<ReduceCase> {};

TEST_P(Reduce, KeepsEntryExtremesAndExitOfEachColumn) {
  EXPECT_EQ(reduce(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reduce,
    ::testing::Values(
        // one point per column: unchanged
        ReduceCase{{{0.5, 1}, {1.5, 2}, {2.5, 3}}, {{0.5, 1}, {1.5, 2}, {2.5, 3}}},
        // a peak and a dip inside a column, in the order they occurred
        ReduceCase{{{1.0, 5}, {1.2, 9}, {1.4, 6}, {1.6, 1}, {1.8, 4}, {2.1, 4}},
                   {{1.0, 5}, {1.2, 9}, {1.6, 1}, {1.8, 4}, {2.1, 4}}},
        ReduceCase{{{1.0, 5}, {1.2, 1}, {1.6, 9}, {1.8, 4}},
                   {{1.0, 5}, {1.2, 1}, {1.6, 9}, {1.8, 4}}},
        // the entry or the exit being an extreme is not repeated
        ReduceCase{{{3.1, 0}, {3.2, 5}, {3.3, 6}, {3.9, 10}}, {{3.1, 0}, {3.9, 10}}},
        // a polyline coming back into a column starts a new group
        ReduceCase{{{1.5, 0}, {2.5, 0}, {1.5, 1}}, {{1.5, 0}, {2.5, 0}, {1.5, 1}}}));

TEST(Reduce, ManyPointsPerColumnKeepEveryColumnsExtent) {
  std::vector<PixelPoint> points;
  for (int k = 0; k < 100000; ++k) {
    const double x = k * 0.001;
    points.push_back({x, 50 * std::sin(k * 0.37) + (k == 54321 ? 400 : 0)});
  }
  const auto reduced = reduce(points);
  EXPECT_LE(reduced.size(), 4u * 100);
  const auto highest = [](const std::vector<PixelPoint>& v) {
    return std::max_element(v.begin(), v.end(), [](auto a, auto b) { return a.y < b.y; })->y;
  };
  EXPECT_EQ(highest(reduced), highest(points));
  EXPECT_EQ(reduced.front(), points.front());
  EXPECT_EQ(reduced.back(), points.back());
}

TEST(Reduce, ClearStartsAFreshPolyline) {
  PolylineReducer reducer;
  reducer.add({0, 0});
  reducer.add({5, 5});
  reducer.finish();
  reducer.clear();
  reducer.add({7, 7});
  EXPECT_EQ(reducer.finish(), (std::vector<PixelPoint>{{7, 7}}));
}

}  // namespace
}  // namespace tarvik
