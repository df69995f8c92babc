#pragma once
// The resize rule of the two graph windows: the drawing area at (120, 120) takes the outer
// size less fixed margins (their absolute values, so that a window smaller than its margins
// still gives a drawing area of non-negative size), and the settings frame keeps its width,
// is centred and follows the bottom edge.
//
// The window manager keeps the user from making a graph window smaller than
// graph_minimum_size: there the settings frame is wholly inside the window and the graph
// still has a usable height. A size set by code is taken as it is; the rule copes with any.

#include <QSize>
#include <QWidget>

#include "toolkit/window.h"

namespace tarvik {

struct GraphLayout {
  double picture_height_margin;  // twips the drawing area is lower than the window
  double frame_bottom_margin;    // twips from the frame's top to the window's bottom
  bool frame_top_absolute;       // the frame's top as an absolute value too
};

// The least height the drawing area keeps, in twips: three inches, room for the result
// texts of either graph above its time axis.
inline constexpr double kLeastGraphHeight = 4320;

// The smallest size, in pixels, of the window's geometry (without the window manager's frame).
QSize graph_minimum_size(const toolkit::Window& window, double frame_width,
                         const GraphLayout& layout);

// Applies the rule and hands the minimum size to the window manager.
void apply_graph_layout(toolkit::Window& window, QWidget& picture, QWidget& frame,
                        double frame_width, const GraphLayout& layout);

}  // namespace tarvik
