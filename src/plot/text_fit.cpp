/*
 * Measures text against the room a graph leaves and chooses the size and place at which a line is
 * printed. Widths depend on the font in force, so a size is set on the surface before it is
 * measured.
 */
#include "plot/text_fit.h"

#include <algorithm>

#include "plot/clipped.h"

namespace tarvik {

TextRoom between_the_axes(const DrawingSurface& s) {
  const double margin = kAxisMargin * s.width();
  return {0.1 * s.width() + margin, 0.9 * s.width() - margin, 0, 0.9 * s.height()};
}

bool overlap(const TextBox& a, const TextBox& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TextBox text_box(const DrawingSurface& s, double x, double y, std::string_view text) {
  return {x, y, s.text_width(text), s.line_height()};
}

TextBox ink_box(const DrawingSurface& s, double x, double y, std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // A text of blanks alone gives a box of no width at x.
  if (first == std::string_view::npos) return {x, y, 0, s.line_height()};
  const auto last = text.find_last_not_of(' ');
  const double lead = s.text_width(text.substr(0, first));
  // For "  12 " first is 2 and last is 3, so two characters are measured.
  return {x + lead, y, s.text_width(text.substr(first, last - first + 1)), s.line_height()};
}

FittedLine fit_line(DrawingSurface& s, std::string_view text, double x, double left, double right,
                    float largest) {
  const float size = largest_fitting_size(
      s, [&] { return x + s.text_width(text) <= right; }, largest);
  const double width = s.text_width(text);
  if (x + width <= right) return {x, size};
  // With left 100, right 900 and width 850 the start would be 50, so it is held at 100.
  return {std::max(left, right - width), size};
}

void print_at(DrawingSurface& s, double x, double y, float font_size, std::string_view text) {
  s.set_font_size(font_size);
  move_text(s, x, y);
  s.print_line(text);
  s.set_font_size(kGraphFontPoints);
}

}  // namespace tarvik
