#include "settings/graph_layout.h"

#include <QWindow>
#include <cmath>

#include "toolkit/twips.h"

namespace tarvik {
namespace {

constexpr double kPictureMargin = 120;
constexpr double kPictureWidthMargin = 350;
// What the smallest window leaves clear on each side of the settings frame: three pixels at
// the usual resolution, so that the designed width itself stays above the minimum.
constexpr double kFrameClearance = 45;

}  // namespace

QSize graph_minimum_size(const toolkit::Window& window, double frame_width,
                         const GraphLayout& layout) {
  // The frame is centred on the outer width but lies in the client area, which the
  // window's border narrows: both sides keep the border and a clearance free.
  const double border_width = window.outer_width() - toolkit::pixels_to_twips(window.width());
  const double border_height = window.outer_height() - toolkit::pixels_to_twips(window.height());
  const double outer_width = frame_width + 2 * (border_width + kFrameClearance);
  const double outer_height = layout.picture_height_margin + kLeastGraphHeight;
  return toolkit::twips_size(outer_width - border_width, outer_height - border_height);
}

void apply_graph_layout(toolkit::Window& window, QWidget& picture, QWidget& frame,
                        double frame_width, const GraphLayout& layout) {
  const double w = window.outer_width();
  const double h = window.outer_height();
  picture.setGeometry(toolkit::twips_rect(kPictureMargin, kPictureMargin,
                                          std::abs(w - kPictureWidthMargin),
                                          std::abs(h - layout.picture_height_margin)));
  const double frame_top = h - layout.frame_bottom_margin;
  frame.move(toolkit::twips_rect((w - frame_width) / 2,
                                 layout.frame_top_absolute ? std::abs(frame_top) : frame_top, 0, 0)
                 .topLeft());
  // Only the window manager's hint: the widget's own minimum would also bound the sizes
  // that code sets.
  if (QWindow* native = window.windowHandle()) {
    native->setMinimumSize(graph_minimum_size(window, frame_width, layout));
  }
}

}  // namespace tarvik
