#pragma once
// Where a window goes on the screen: wholly inside the screen's available area, its size cut
// to the area where it is larger, and clear of the windows already there as far as the area
// has room, so that a graph and the window it follows can be seen together.
//
// The places tried are, in this order: the window's own place; beside each window to keep
// clear (to its right, below it, to its left, above it, with the near edges aligned); the
// area's four corners; each moved just far enough to lie inside the area. The first of those
// that covers the windows to keep clear least is taken, the windows compared in their order:
// covering less of an earlier one beats covering less of all later ones. With nothing to keep
// clear, or where its own place covers none of them, a window stays where it is, moved inside.
//
// Rectangles are in the screen's pixels, frames included.

#include <vector>

namespace tarvik {

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

ScreenRect placed_on_screen(const ScreenRect& area, const ScreenRect& window,
                            const std::vector<ScreenRect>& keep_clear);

}  // namespace tarvik
