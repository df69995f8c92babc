/*
 * Checks that clip_segment cuts a line to a box, including lines with huge, infinite or undefined
 * ends.
 */
#include "plot/clipped.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvik {
namespace {

struct ClipCase {
  double x1, y1, x2, y2;
  bool kept;
  double cx1, cy1, cx2, cy2;
};

class ClipSegment : public ::testing::TestWithParam<ClipCase> {};

// clip_segment moves the ends in place, hence the local copies of the constant row. Its result
// says whether any part of the line is left; if not, the ends are not compared and the zeros in
// those rows mean nothing.
TEST_P(ClipSegment, CutsToTheBox) {
  const auto& c = GetParam();
  const ClipBox box{0, 0, 100, 100};
  double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
  ASSERT_EQ(clip_segment(x1, y1, x2, y2, box), c.kept);
  if (!c.kept) return;
  EXPECT_DOUBLE_EQ(x1, c.cx1);
  EXPECT_DOUBLE_EQ(y1, c.cy1);
  EXPECT_DOUBLE_EQ(x2, c.cx2);
  EXPECT_DOUBLE_EQ(y2, c.cy2);
}

// An infinite end is cut at the edge like a far one, so the line still shows up to 100. A NaN end
// has no direction to draw in and drops the line. The last row is parallel to an edge and wholly
// outside it.
INSTANTIATE_TEST_SUITE_P(Cases, ClipSegment,
                         ::testing::Values(ClipCase{10, 10, 90, 90, true, 10, 10, 90, 90},
                                           ClipCase{50, 50, 50, 1e300, true, 50, 50, 50, 100},
                                           ClipCase{-50, 50, 150, 50, true, 0, 50, 100, 50},
                                           ClipCase{50, 50, 50, INFINITY, true, 50, 50, 50, 100},
                                           ClipCase{200, 200, 300, 300, false, 0, 0, 0, 0},
                                           ClipCase{50, 50, NAN, 50, false, 0, 0, 0, 0},
                                           ClipCase{-10, 50, -10, 60, false, 0, 0, 0, 0}));

}  // namespace
}  // namespace tarvik
