#pragma once
// Fitting text lines into the room a graph leaves them: a line that would run over its
// neighbours or out of the graph is printed in a smaller font, never below the smallest
// readable size, and only a line that is still too wide at that size is moved or cut.
//
// Boxes are twips on the surface: the top-left corner, the text's advance width and the
// line height of the font it is printed in.

#include <algorithm>
#include <string_view>

#include "plot/drawing_surface.h"

namespace tarvik {

// The steps in which a font is made smaller.
inline constexpr float kFontStep = 0.25f;
// The room, as a share of the graph's width, that text keeps from an axis and from the edge.
inline constexpr double kAxisMargin = 0.005;

struct TextBox {
  double x = 0, y = 0, width = 0, height = 0;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
};

// The room between a graph's two value axes (0.1 W and 0.9 W, less a small margin) and above
// its time axis (0.9 H): the result texts and the cursor readout stand there, clear of
// every axis label and title.
struct TextRoom {
  double left, right, top, bottom;
};
TextRoom between_the_axes(const DrawingSurface& s);

// True when the two boxes share more than an edge.
bool overlap(const TextBox& a, const TextBox& b);

// The box of `text` printed at (x, y) in the font size in force.
TextBox text_box(const DrawingSurface& s, double x, double y, std::string_view text);
// The same without the leading and trailing blanks, which print nothing.
TextBox ink_box(const DrawingSurface& s, double x, double y, std::string_view text);

// The sizes a font may take, from `largest` down to kSmallestFontPoints, in kFontStep steps;
// `fits` decides at each size, which is in force on the surface when it is asked. Returns
// the first size that fits, or the smallest (asked too). Leaves the surface at the size
// returned.
template <class Fits>
float largest_fitting_size(DrawingSurface& s, Fits fits, float largest = kGraphFontPoints) {
  for (float size = largest;; size -= kFontStep) {
    size = std::max(size, kSmallestFontPoints);
    s.set_font_size(size);
    if (fits() || size == kSmallestFontPoints) return size;
  }
}

// A line that should start at `x` and end by `right`: at x in the largest size up to
// `largest` at which it fits, else at the smallest size moved left as far as it needs but
// not beyond `left` (where what still does not fit is cut at the surface's edge).
struct FittedLine {
  double x;
  float font_size;
};
FittedLine fit_line(DrawingSurface& s, std::string_view text, double x, double left, double right,
                    float largest = kGraphFontPoints);

// Prints `text` with its top-left corner at (x, y) in `font_size`, then returns to the full
// size.
void print_at(DrawingSurface& s, double x, double y, float font_size, std::string_view text);

}  // namespace tarvik
