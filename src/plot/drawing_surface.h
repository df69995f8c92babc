#pragma once
// The target of all graph drawing: a window's drawing area, an image or a printer page.
//
// Coordinates are twips (1/1440 inch) with the origin at the top-left corner and y growing
// downward, passed as single-precision values. Text is printed line by line at the text
// position, which print_line then moves to x = 0 and one line height down; the vertical
// axis titles rely on that, setting only x before each letter. Drawing outside the surface
// is clipped by the surface.
//
// Text uses the graph font at kGraphFontPoints; a line that does not fit its room may be
// printed smaller, never below kSmallestFontPoints. Text widths and the line height follow
// the font size in force. Lines are solid unless a dashed or dotted style is chosen, which the
// black-and-white pages use to tell one trace from another.

#include <string_view>

#include "core/colours.h"

namespace tarvik {

inline constexpr float kGraphFontPoints = 9.75f;
inline constexpr float kSmallestFontPoints = 6.0f;

enum class LineStyle { solid, dashed, dotted };

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // Erases everything and puts the text position back at (0, 0), the font at its full size
  // and the lines back to solid.
  void clear() {
    text_x_ = 0;
    text_y_ = 0;
    set_font_size(kGraphFontPoints);
    set_line_style(LineStyle::solid);
    erase();
  }
  virtual float width() const = 0;   // twips
  virtual float height() const = 0;  // twips
  virtual void set_colour(Colour colour) = 0;
  virtual void line(float x1, float y1, float x2, float y2) = 0;
  virtual void circle(float cx, float cy, float radius) = 0;
  virtual float text_width(std::string_view text) const = 0;
  virtual float line_height() const = 0;
  virtual void set_font_size(float points) = 0;
  virtual float font_size() const = 0;
  virtual void set_line_style(LineStyle style) = 0;
  // The width in twips of one column of the surface's raster, within which consecutive
  // trace segments may be merged without a visible difference; 0 for a surface that must
  // receive every segment (a recording, a page).
  virtual float merge_width() const { return 0; }
  // False for a surface on which lines leave no mark (a window's area in a process that
  // shows nothing): the traces, whose only output is their lines, are then not worked out.
  virtual bool keeps_lines() const { return true; }
  // False for a surface whose texts leave no mark and whose layout nobody reads (a window's
  // area in a process that reports nothing but a run's figures): the scales, the result
  // texts and the switch-off marker are then not placed.
  virtual bool places_texts() const { return true; }

  void set_text_position(float x, float y) {
    text_x_ = x;
    text_y_ = y;
  }
  void set_text_x(float x) { text_x_ = x; }
  void set_text_y(float y) { text_y_ = y; }
  float text_x() const { return text_x_; }
  float text_y() const { return text_y_; }

  // Prints one line with its top-left corner at the text position.
  void print_line(std::string_view text) {
    draw_text(text_x_, text_y_, text);
    text_x_ = 0;
    text_y_ += line_height();
  }

 protected:
  virtual void erase() = 0;
  virtual void draw_text(float x, float y, std::string_view text) = 0;

 private:
  float text_x_ = 0;
  float text_y_ = 0;
};

// A printer page: a drawing surface that can print in colour or monochrome and ends its
// document, which sends the page to the printer.
class PageSurface : public DrawingSurface {
 public:
  virtual void set_colour_mode(bool colour) = 0;
  // Returns false when the page could not be produced (the printer failed).
  virtual bool end_document() = 0;
};

}  // namespace tarvik
