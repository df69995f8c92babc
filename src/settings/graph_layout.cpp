#include "settings/graph_layout.h"

#include <cmath>

#include "toolkit/twips.h"

namespace tarvik {
namespace {

constexpr double kPictureMargin = 120;
constexpr double kPictureWidthMargin = 350;

}  // namespace

void apply_graph_layout(const toolkit::Window& window, QWidget& picture, QWidget& frame,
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
}

}  // namespace tarvik
