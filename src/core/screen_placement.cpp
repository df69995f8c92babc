/*
 * Chooses a window's place by building a list of candidates and taking the one with the lowest
 * score. Each candidate goes through inside first, so it is scored at the size and position it
 * would really have. The score is a vector of overlap areas in the order of keep_clear, and
 * vectors compare element by element, which gives earlier windows their precedence.
 */
#include "core/screen_placement.h"

#include <algorithm>
#include <utility>

namespace tarvik {
namespace {

// The window at (left, top), cut to the area and moved just far enough to lie inside it.
ScreenRect inside(const ScreenRect& area, const ScreenRect& window, int left, int top) {
  // The size is cut before the position is limited: a width above the area's would put the upper
  // bound of the clamp below its lower one, which std::clamp does not allow.
  const int width = std::clamp(window.width, 0, area.width);
  const int height = std::clamp(window.height, 0, area.height);
  return {std::clamp(left, area.left, area.left + area.width - width),
          std::clamp(top, area.top, area.top + area.height - height), width, height};
}

long long covered(const ScreenRect& a, const ScreenRect& b) {
  const long long width = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
  const long long height = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
  // Both extents must be positive; for rectangles apart in both directions two negative ones would
  // multiply to a positive area.
  return width > 0 && height > 0 ? width * height : 0;
}

std::vector<long long> covering(const ScreenRect& place, const std::vector<ScreenRect>& others) {
  std::vector<long long> areas;
  areas.reserve(others.size());
  for (const ScreenRect& other : others) areas.push_back(covered(place, other));
  return areas;
}

}  // namespace

ScreenRect placed_on_screen(const ScreenRect& area, const ScreenRect& window,
                            const std::vector<ScreenRect>& keep_clear) {
  const auto at = [&](int left, int top) { return inside(area, window, left, top); };
  // The cut size is used here so that a place to the left or above ends at the other window's
  // edge.
  const int width = std::min(window.width, area.width);
  const int height = std::min(window.height, area.height);
  std::vector<ScreenRect> places{at(window.left, window.top)};
  for (const ScreenRect& other : keep_clear) {
    places.push_back(at(other.left + other.width, other.top));
    places.push_back(at(other.left, other.top + other.height));
    places.push_back(at(other.left - width, other.top));
    places.push_back(at(other.left, other.top - height));
  }
  // These edges lie past any place that fits; inside pulls them back by the window's size, so an
  // area 1920 wide from 0 and a window 400 wide give left = 1520.
  const int right = area.left + area.width;
  const int bottom = area.top + area.height;
  for (const auto& [left, top] : {std::pair{area.left, area.top}, std::pair{right, area.top},
                                  std::pair{area.left, bottom}, std::pair{right, bottom}}) {
    places.push_back(at(left, top));
  }
  // min_element keeps the first of equals, which the order above relies on.
  return *std::min_element(places.begin(), places.end(),
                           [&](const ScreenRect& a, const ScreenRect& b) {
                             return covering(a, keep_clear) < covering(b, keep_clear);
                           });
}

}  // namespace tarvik
