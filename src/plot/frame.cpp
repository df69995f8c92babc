#include "plot/frame.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "plot/clipped.h"
#include "plot/graph_texts.h"
#include "plot/text_fit.h"

namespace tarvik {
namespace {

// A share of the graph's height: an axis label's text stands this far above its tick.
constexpr double kLabelRaise = 0.0125;

// A line given in fractions of the surface's width and height.
struct FractionLine {
  double x1, y1, x2, y2;
};

constexpr FractionLine kLeftAxis{0.1, 0.95, 0.1, 0.02};
constexpr FractionLine kLeftArrowheads[] = {{0.1, 0.02, 0.11, 0.05}, {0.1, 0.02, 0.09, 0.05}};
constexpr FractionLine kBottomLine{0.05, 0.9, 0.95, 0.9};
constexpr FractionLine kBottomArrowheads[] = {{0.95, 0.9, 0.93, 0.91}, {0.95, 0.9, 0.93, 0.89}};
constexpr FractionLine kRightAxis{0.9, 0.95, 0.9, 0.02};
constexpr FractionLine kRightArrowheads[] = {{0.9, 0.02, 0.91, 0.05}, {0.9, 0.02, 0.89, 0.05}};

void draw_fraction_line(DrawingSurface& s, const FractionLine& l) {
  const double w = s.width();
  const double h = s.height();
  draw_line(s, l.x1 * w, l.y1 * h, l.x2 * w, l.y2 * h);
}

// Both graphs share the frame; the projectile graph adds the zero line of its value axes
// right after the bottom line (left out when the speed range is empty).
void draw_frame_lines(DrawingSurface& s, std::optional<double> zero_line_y) {
  s.set_colour(colours::kWhite);
  draw_fraction_line(s, kLeftAxis);
  draw_fraction_line(s, kBottomLine);
  if (zero_line_y) draw_line(s, 0.05 * s.width(), *zero_line_y, 0.95 * s.width(), *zero_line_y);
  for (const auto& l : kLeftArrowheads) draw_fraction_line(s, l);
  for (const auto& l : kBottomArrowheads) draw_fraction_line(s, l);
  draw_fraction_line(s, kRightAxis);
  for (const auto& l : kRightArrowheads) draw_fraction_line(s, l);
}

// Even ticks are major and carry the labels.
double tick_length(int k) {
  return k % 2 == 0 ? 0.02 : 0.01;
}

// One vertical value axis: where its ticks start and which way they point, where its
// labels stand, its colour and its title.
struct VerticalScale {
  Colour colour;
  double axis_x;     // fraction of W
  double direction;  // -1: ticks point left, +1: right
  double label_x;    // fraction of W
  std::string_view title;
  double title_x;  // fraction of W
  std::string_view unit;
  double unit_x;  // fraction of W
};

constexpr VerticalScale kCurrentScale{
    colours::kRed, 0.1, -1, 0.03, graph_texts::kCurrentTitle, 0.01, graph_texts::kCurrentUnit,
    0.005};
constexpr VerticalScale kVoltageScale{
    colours::kBlue, 0.9, +1, 0.92, graph_texts::kVoltageTitle, 0.97, graph_texts::kVoltageUnit,
    0.965};
constexpr VerticalScale kForceScale{
    colours::kCyan, 0.1, -1, 0.03, graph_texts::kForceTitle, 0.01, graph_texts::kForceUnit, 0.005};
constexpr VerticalScale kSpeedScale{
    colours::kGreen, 0.9, +1, 0.92, graph_texts::kSpeedTitle, 0.97, graph_texts::kSpeedUnit, 0.96};

// A value label: its text and the height of its top.
struct AxisLabel {
  double y;
  std::string text;
};

void draw_label(DrawingSurface& s, Colour colour, double x, double y, std::string_view text) {
  s.set_colour(colour);
  move_text(s, x, y);
  s.print_line(text);
}

void draw_side_tick(DrawingSurface& s, const VerticalScale& scale, int k, double y) {
  const double w = s.width();
  s.set_colour(colours::kWhite);
  draw_line(s, scale.axis_x * w, y, (scale.axis_x + scale.direction * tick_length(k)) * w, y);
}

// Where an axis's title stands: at its place (moved in from the right edge where it would be
// cut there), or against the graph's outer edge, which leaves the labels more room.
enum class TitlePlace { nominal, at_edge };

double title_text_x(const DrawingSurface& s, const VerticalScale& scale, TitlePlace place,
                    double fraction, std::string_view text) {
  const double w = s.width();
  if (place == TitlePlace::at_edge)
    return scale.direction < 0 ? 0 : (1 - kAxisMargin) * w - s.text_width(text);
  return std::min<double>(fraction * w, w - s.text_width(text));
}

// The boxes of the title's letters, one per line from y down, then an empty line, then the
// unit.
std::vector<TextBox> title_boxes(const DrawingSurface& s, const VerticalScale& scale,
                                 TitlePlace place, double y) {
  std::vector<TextBox> boxes;
  for (const char letter : scale.title) {
    const std::string_view text(&letter, 1);
    boxes.push_back(ink_box(s, title_text_x(s, scale, place, scale.title_x, text), y, text));
    y += s.line_height();
  }
  y += s.line_height();
  boxes.push_back(
      ink_box(s, title_text_x(s, scale, place, scale.unit_x, scale.unit), y, scale.unit));
  return boxes;
}

// The labels stay clear of the title and, on the left, of the axis; on the right they end
// within the surface.
bool side_fits(const DrawingSurface& s, const VerticalScale& scale,
               const std::vector<AxisLabel>& labels, TitlePlace place, double title_y) {
  const double w = s.width();
  const double limit = scale.direction < 0 ? (scale.axis_x - kAxisMargin) * w : w;
  const std::vector<TextBox> title = title_boxes(s, scale, place, title_y);
  for (const AxisLabel& label : labels) {
    const TextBox box = ink_box(s, scale.label_x * w, label.y, label.text);
    if (box.right() > limit) return false;
    for (const TextBox& letter : title) {
      if (overlap(box, letter)) return false;
    }
  }
  return true;
}

// The largest font size at which an axis's labels and title stand apart, the title at its
// place or else against the edge; leaves the surface at that size.
TitlePlace fit_side(DrawingSurface& s, const VerticalScale& scale,
                    const std::vector<AxisLabel>& labels, double title_y) {
  TitlePlace place = TitlePlace::nominal;
  largest_fitting_size(s, [&] {
    for (const TitlePlace tried : {TitlePlace::nominal, TitlePlace::at_edge}) {
      place = tried;
      if (side_fits(s, scale, labels, tried, title_y)) return true;
    }
    return false;
  });
  return place;
}

// The title's letters stand one per line from y down, then an empty line, then the unit.
void draw_title(DrawingSurface& s, const VerticalScale& scale, TitlePlace place, double y) {
  s.set_colour(scale.colour);
  move_text_y(s, y);
  for (const char letter : scale.title) {
    const std::string_view text(&letter, 1);
    move_text_x(s, title_text_x(s, scale, place, scale.title_x, text));
    s.print_line(text);
  }
  move_text_x(s, scale.title_x * s.width());
  s.print_line("");
  move_text_x(s, title_text_x(s, scale, place, scale.unit_x, scale.unit));
  s.print_line(scale.unit);
}

// Current and voltage: 20 ticks up from the time axis, labels counting down from 0.9 R at
// the top tick to 0 on the time axis, the title beside the middle label.
void draw_full_scale_axis(DrawingSurface& s, const VerticalScale& scale, double rounded) {
  const double h = s.height();
  const double title_y = 0.9 * h * 10 / 20 - kLabelRaise * h;
  std::vector<AxisLabel> labels;
  for (int k = 2; k <= 20; k += 2) {
    labels.push_back({0.9 * h * k / 20 - kLabelRaise * h, number_item((rounded / 20) * (20 - k))});
  }
  const TitlePlace place = fit_side(s, scale, labels, title_y);
  for (int k = 1; k <= 20; ++k) {
    const double y = 0.9 * h * k / 20;
    if (k % 2 == 0) {
      const AxisLabel& label = labels[static_cast<std::size_t>(k / 2 - 1)];
      draw_label(s, scale.colour, scale.label_x * s.width(), label.y, label.text);
    }
    if (k == 10) draw_title(s, scale, place, title_y);
    draw_side_tick(s, scale, k, y);
  }
  s.set_font_size(kGraphFontPoints);
}

// One half of a force or speed axis: ticks k = first..last stepping a tenth of the zero
// line's height away from it (up for side -1, down for side +1), labels (rounded / 10) k.
struct HalfAxis {
  double zero;
  int side;
  int first;
  int last;
  double extreme;
  double tick_y(int k) const { return zero * (10 + side * k) / 10; }
};

std::vector<AxisLabel> half_axis_labels(const DrawingSurface& s, const HalfAxis& half) {
  const double rounded = std::floor(half.extreme * 10) / 10;
  std::vector<AxisLabel> labels;
  for (int k = half.first; k <= half.last; ++k) {
    if (k % 2 == 0) {
      labels.push_back(
          {half.tick_y(k) - kLabelRaise * s.height(), number_item((rounded / 10) * k)});
    }
  }
  return labels;
}

void draw_half_axis(DrawingSurface& s, const VerticalScale& scale, const HalfAxis& half,
                    const std::vector<AxisLabel>& labels) {
  std::size_t next = 0;
  for (int k = half.first; k <= half.last; ++k) {
    if (k % 2 == 0) {
      draw_label(s, scale.colour, scale.label_x * s.width(), labels[next].y, labels[next].text);
      ++next;
    }
    draw_side_tick(s, scale, k, half.tick_y(k));
  }
}

// Force and speed: both halves of the axis, then the title; with an empty range (no zero
// line) the title alone.
void draw_centred_axis(DrawingSurface& s, const VerticalScale& scale, std::optional<double> zero,
                       double max, double min, double title_y) {
  std::vector<HalfAxis> halves;
  if (zero) {
    const bool force = scale.direction < 0;
    // The zero line's tick and label belong to both halves of the force axis, to neither
    // of the speed axis.
    const int first = force ? 0 : 1;
    halves = {{*zero, -1, first, 9, max}, {*zero, +1, first, 10, min}};
  }
  std::vector<std::vector<AxisLabel>> half_labels;
  std::vector<AxisLabel> labels;
  for (const HalfAxis& half : halves) {
    half_labels.push_back(half_axis_labels(s, half));
    labels.insert(labels.end(), half_labels.back().begin(), half_labels.back().end());
  }
  const TitlePlace place = fit_side(s, scale, labels, title_y);
  for (std::size_t i = 0; i < halves.size(); ++i) {
    draw_half_axis(s, scale, halves[i], half_labels[i]);
  }
  draw_title(s, scale, place, title_y);
  s.set_colour(colours::kWhite);
  s.set_font_size(kGraphFontPoints);
}

// The time axis of both graphs: labels from the timescale rounded down to a multiple of 20.
// The labels stand a tenth of the axis apart; they shrink together until the widest leaves a
// gap to the next.
void draw_time_scale(DrawingSurface& s, double timescale_us) {
  const double w = s.width();
  const double h = s.height();
  const double rounded = std::floor(timescale_us / 20) * 20;
  std::vector<std::string> labels;
  for (int k = 2; k <= 20; k += 2) labels.push_back(number_item((rounded / 20) * k));
  const float size = largest_fitting_size(s, [&] {
    for (const std::string& label : labels) {
      if (ink_box(s, 0, 0, label).width > 0.07 * w) return false;
    }
    return true;
  });
  for (int k = 1; k <= 20; ++k) {
    s.set_colour(colours::kWhite);
    const double x = 0.1 * w + 0.8 * w * k / 20;
    if (k % 2 == 0) {
      print_at(s, x - 0.03 * w, 0.92 * h, size, labels[static_cast<std::size_t>(k / 2 - 1)]);
    }
    if (k == 10) {
      move_text(s, x - 0.03 * w, 0.95 * h);
      s.print_line(graph_texts::kTimeTitle);
    }
    draw_line(s, x, 0.9 * h, x, (0.9 + tick_length(k)) * h);
  }
}

}  // namespace

double rounded_full_scale(double value, double low, double high) {
  double r = std::floor(2 * value) / 2;
  if (value > low) r = std::floor(value / 2) * 2;
  if (value > high) r = std::floor(value / 20) * 20;
  return r;
}

void draw_circuit_axes(DrawingSurface& circuit) {
  draw_frame_lines(circuit, std::nullopt);
  circuit.set_text_position(0, 0);
  circuit.set_colour(colours::kWhite);
}

void draw_projectile_axes(DrawingSurface& projectile, const GraphScales& scales) {
  const auto mapping = projectile_mapping(scales, projectile.width(), projectile.height());
  draw_frame_lines(projectile,
                   mapping.speed.defined() ? std::optional(mapping.speed.zero()) : std::nullopt);
}

void draw_axes(DrawingSurface& circuit, DrawingSurface& projectile, const GraphScales& scales) {
  circuit.clear();
  projectile.clear();
  draw_circuit_axes(circuit);
  draw_projectile_axes(projectile, scales);
}

void draw_circuit_scales(DrawingSurface& circuit, const GraphScales& scales) {
  draw_full_scale_axis(circuit, kCurrentScale,
                       rounded_full_scale(scales.current_full_scale, 20, 100));
  draw_full_scale_axis(circuit, kVoltageScale,
                       rounded_full_scale(scales.voltage_full_scale, 10, 50));
  draw_time_scale(circuit, scales.timescale_us);
}

namespace {

// "Position [mm]: -200 to 200" inside the plot at the top left, under the lines centred at
// the top and clear of the results' column, in the position trace's colour.
void draw_position_scale(DrawingSurface& s, const GraphScales& scales, const ValueAxis& axis) {
  if (!axis.defined()) return;
  const double top_mm = scales.position_top * 1000;
  const std::string text = std::string(graph_texts::kPositionScale) + " " + number_text(-top_mm) +
                           std::string(graph_texts::kPositionScaleTo) + number_text(top_mm);
  const double w = s.width();
  const FittedLine fitted = fit_line(s, text, 0.11 * w, 0.11 * w, 0.5 * w);
  s.set_colour(colours::kViolet);
  print_at(s, fitted.x, 0.1 * s.height(), fitted.font_size, text);
}

}  // namespace

void draw_projectile_scales(DrawingSurface& projectile, const GraphScales& scales) {
  const double h = projectile.height();
  const auto mapping = projectile_mapping(scales, projectile.width(), h);
  // An empty range leaves the zero line, and with it every tick and label, undefined; the
  // speed title then goes too, as it stands 0.4 H above the lowest tick, which lies at 2 y0.
  draw_centred_axis(projectile, kForceScale,
                    mapping.force.defined() ? std::optional(mapping.force.zero()) : std::nullopt,
                    scales.force_max, scales.force_min, 0.4 * h);
  if (mapping.speed.defined()) {
    const double zero = mapping.speed.zero();
    draw_centred_axis(projectile, kSpeedScale, zero, scales.speed_max, scales.speed_min,
                      2 * zero - 0.4 * h);
  }
  draw_position_scale(projectile, scales, mapping.position);
  draw_time_scale(projectile, scales.timescale_us);
}

void draw_scales(DrawingSurface& circuit, DrawingSurface& projectile, const GraphScales& scales) {
  draw_circuit_scales(circuit, scales);
  draw_projectile_scales(projectile, scales);
}

}  // namespace tarvik
