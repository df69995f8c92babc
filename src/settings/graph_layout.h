#pragma once
// The resize rule of the two graph windows: the drawing area at (120, 120) takes the outer
// size less fixed margins (their absolute values, so that a window smaller than its margins
// still gives a drawing area of non-negative size), and the settings frame keeps its width,
// is centred and follows the bottom edge.

#include <QWidget>

#include "toolkit/window.h"

namespace tarvik {

struct GraphLayout {
  double picture_height_margin;  // twips the drawing area is lower than the window
  double frame_bottom_margin;    // twips from the frame's top to the window's bottom
  bool frame_top_absolute;       // the frame's top as an absolute value too
};

void apply_graph_layout(const toolkit::Window& window, QWidget& picture, QWidget& frame,
                        double frame_width, const GraphLayout& layout);

}  // namespace tarvik
