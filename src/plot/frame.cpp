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
// Shares of the height: the top of the time labels and the lowest top of the row under them.
constexpr double kTimeLabelFraction = 0.92;
constexpr double kTimeTitleFraction = 0.95;
// A share of the height: the room between the time labels and the row under them.
constexpr double kRowGap = 0.005;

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

void draw_fraction_line(DrawingSurface& s, const PlotArea& area, const FractionLine& l) {
  const double w = s.width();
  draw_line(s, l.x1 * w, area.y(l.y1), l.x2 * w, area.y(l.y2));
}

// Both graphs share the frame; the projectile graph adds the zero line of its value axes
// right after the bottom line (left out when the speed range is empty).
void draw_frame_lines(DrawingSurface& s, const PlotArea& area, std::optional<double> zero_line_y) {
  s.set_colour(colours::kWhite);
  draw_fraction_line(s, area, kLeftAxis);
  draw_fraction_line(s, area, kBottomLine);
  if (zero_line_y) draw_line(s, 0.05 * s.width(), *zero_line_y, 0.95 * s.width(), *zero_line_y);
  for (const auto& l : kLeftArrowheads) draw_fraction_line(s, area, l);
  for (const auto& l : kBottomArrowheads) draw_fraction_line(s, area, l);
  draw_fraction_line(s, area, kRightAxis);
  for (const auto& l : kRightArrowheads) draw_fraction_line(s, area, l);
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

// The labels keep a margin from the title and, on the left, from the axis; on the right they
// end within the surface.
bool side_fits(const DrawingSurface& s, const VerticalScale& scale,
               const std::vector<AxisLabel>& labels, TitlePlace place, double title_y) {
  const double w = s.width();
  const double margin = kAxisMargin * w;
  const double limit = scale.direction < 0 ? scale.axis_x * w - margin : w;
  const std::vector<TextBox> title = title_boxes(s, scale, place, title_y);
  for (const AxisLabel& label : labels) {
    const TextBox box = ink_box(s, scale.label_x * w, label.y, label.text);
    if (box.right() > limit) return false;
    const TextBox kept_apart{box.x - margin, box.y, box.width + 2 * margin, box.height};
    for (const TextBox& letter : title) {
      if (overlap(kept_apart, letter)) return false;
    }
  }
  return true;
}

// Where an axis's title went: its side of the edge and the top of its first letter.
struct TitleFit {
  TitlePlace place;
  double y;
};

// The largest font size at which an axis's labels and title stand apart, the title at its
// place or else against the edge, at its height or else moved by up to a line between the
// labels; leaves the surface at that size.
TitleFit fit_side(DrawingSurface& s, const VerticalScale& scale,
                  const std::vector<AxisLabel>& labels, double title_y) {
  TitleFit fit{TitlePlace::nominal, title_y};
  largest_fitting_size(s, [&] {
    for (const double shift : {0.0, 0.5, -0.5, 1.0, -1.0}) {
      for (const TitlePlace tried : {TitlePlace::nominal, TitlePlace::at_edge}) {
        fit = {tried, title_y + shift * s.line_height()};
        if (side_fits(s, scale, labels, tried, fit.y)) return true;
      }
    }
    fit = {TitlePlace::nominal, title_y};
    return false;
  });
  return fit;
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
void draw_full_scale_axis(DrawingSurface& s, const PlotArea& area, const VerticalScale& scale,
                          double rounded) {
  const double h = s.height();
  const auto tick_y = [&area](int k) { return area.y(kTimeAxisFraction * k / 20); };
  const double title_y = tick_y(10) - kLabelRaise * h;
  std::vector<AxisLabel> labels;
  for (int k = 2; k <= 20; k += 2) {
    labels.push_back({tick_y(k) - kLabelRaise * h, number_item((rounded / 20) * (20 - k))});
  }
  const TitleFit title = fit_side(s, scale, labels, title_y);
  for (int k = 1; k <= 20; ++k) {
    const double y = tick_y(k);
    if (k % 2 == 0) {
      const AxisLabel& label = labels[static_cast<std::size_t>(k / 2 - 1)];
      draw_label(s, scale.colour, scale.label_x * s.width(), label.y, label.text);
    }
    if (k == 10) draw_title(s, scale, title.place, title.y);
    draw_side_tick(s, scale, k, y);
  }
  s.set_font_size(kGraphFontPoints);
}

// One half of a force or speed axis: ticks k = first..last stepping a tenth of the zero
// line's height above the plot area's top away from it (up for side -1, down for side +1),
// labels (rounded / 10) k.
struct HalfAxis {
  double zero;
  double top;
  int side;
  int first;
  int last;
  double extreme;
  double tick_y(int k) const { return zero + side * (zero - top) * k / 10; }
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
                       double top, double max, double min, double title_y) {
  std::vector<HalfAxis> halves;
  if (zero) {
    const bool force = scale.direction < 0;
    // The zero line's tick and label belong to both halves of the force axis, to neither
    // of the speed axis.
    const int first = force ? 0 : 1;
    halves = {{*zero, top, -1, first, 9, max}, {*zero, top, +1, first, 10, min}};
  }
  std::vector<std::vector<AxisLabel>> half_labels;
  std::vector<AxisLabel> labels;
  for (const HalfAxis& half : halves) {
    half_labels.push_back(half_axis_labels(s, half));
    labels.insert(labels.end(), half_labels.back().begin(), half_labels.back().end());
  }
  const TitleFit title = fit_side(s, scale, labels, title_y);
  for (std::size_t i = 0; i < halves.size(); ++i) {
    draw_half_axis(s, scale, halves[i], half_labels[i]);
  }
  draw_title(s, scale, title.place, title.y);
  s.set_colour(colours::kWhite);
  s.set_font_size(kGraphFontPoints);
}

// The time axis of both graphs: labels from the timescale rounded down to a multiple of 20.
// The labels stand a tenth of the axis apart; they shrink together until the widest leaves a
// gap to the next. The title stands on the row below them, made smaller where that row would
// run out at the bottom.
TimeRow draw_time_scale(DrawingSurface& s, double timescale_us) {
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
  const double row_y =
      std::max(kTimeTitleFraction * h, kTimeLabelFraction * h + s.line_height() + kRowGap * h);
  const float row_size = largest_fitting_size(s, [&] { return row_y + s.line_height() <= h; });
  const double title_x = 0.1 * w + 0.8 * w * 10 / 20 - 0.03 * w;
  const TimeRow row{row_y, row_size, ink_box(s, title_x, row_y, graph_texts::kTimeTitle)};
  s.set_font_size(kGraphFontPoints);
  for (int k = 1; k <= 20; ++k) {
    s.set_colour(colours::kWhite);
    const double x = 0.1 * w + 0.8 * w * k / 20;
    if (k % 2 == 0) {
      print_at(s, x - 0.03 * w, kTimeLabelFraction * h, size,
               labels[static_cast<std::size_t>(k / 2 - 1)]);
    }
    if (k == 10) print_at(s, title_x, row_y, row_size, graph_texts::kTimeTitle);
    draw_line(s, x, kTimeAxisFraction * h, x, (kTimeAxisFraction + tick_length(k)) * h);
  }
  return row;
}

}  // namespace

double rounded_full_scale(double value, double low, double high) {
  double r = std::floor(2 * value) / 2;
  if (value > low) r = std::floor(value / 2) * 2;
  if (value > high) r = std::floor(value / 20) * 20;
  return r;
}

void draw_circuit_axes(DrawingSurface& circuit) {
  draw_frame_lines(circuit, plot_area(circuit, GraphKind::circuit), std::nullopt);
  circuit.set_text_position(0, 0);
  circuit.set_colour(colours::kWhite);
}

void draw_projectile_axes(DrawingSurface& projectile, const GraphScales& scales) {
  const PlotArea area = plot_area(projectile, GraphKind::projectile);
  const auto mapping = projectile_mapping(scales, area);
  draw_frame_lines(projectile, area,
                   mapping.speed.defined() ? std::optional(mapping.speed.zero()) : std::nullopt);
}

void draw_axes(DrawingSurface& circuit, DrawingSurface& projectile, const GraphScales& scales) {
  circuit.clear();
  projectile.clear();
  draw_circuit_axes(circuit);
  draw_projectile_axes(projectile, scales);
}

TimeRow draw_circuit_scales(DrawingSurface& circuit, const GraphScales& scales) {
  const PlotArea area = plot_area(circuit, GraphKind::circuit);
  draw_full_scale_axis(circuit, area, kCurrentScale,
                       rounded_full_scale(scales.current_full_scale, 20, 100));
  draw_full_scale_axis(circuit, area, kVoltageScale,
                       rounded_full_scale(scales.voltage_full_scale, 10, 50));
  return draw_time_scale(circuit, scales.timescale_us);
}

namespace {

// "Position [mm]: -200 to 200" inside the plot area at its top left, clear of the results'
// column, in the position trace's colour.
void draw_position_scale(DrawingSurface& s, const PlotArea& area, const GraphScales& scales,
                         const ValueAxis& axis) {
  if (!axis.defined()) return;
  const double top_mm = scales.position_top * 1000;
  const std::string text = std::string(graph_texts::kPositionScale) + " " + number_text(-top_mm) +
                           std::string(graph_texts::kPositionScaleTo) + number_text(top_mm);
  const double w = s.width();
  const FittedLine fitted = fit_line(s, text, 0.11 * w, 0.11 * w, 0.5 * w);
  s.set_colour(colours::kViolet);
  print_at(s, fitted.x, area.top + 0.01 * s.height(), fitted.font_size, text);
}

}  // namespace

TimeRow draw_projectile_scales(DrawingSurface& projectile, const GraphScales& scales) {
  const PlotArea area = plot_area(projectile, GraphKind::projectile);
  const auto mapping = projectile_mapping(scales, area);
  // 0.4 H of the frame, squeezed into the plot area as the axes are.
  const double title_drop = area.y(0.4) - area.top;
  // An empty range leaves the zero line, and with it every tick and label, undefined; the
  // speed title then goes too, as it stands 0.4 H above the lowest tick.
  draw_centred_axis(projectile, kForceScale,
                    mapping.force.defined() ? std::optional(mapping.force.zero()) : std::nullopt,
                    area.top, scales.force_max, scales.force_min, area.top + title_drop);
  if (mapping.speed.defined()) {
    const double zero = mapping.speed.zero();
    const double lowest_tick = 2 * zero - area.top;
    draw_centred_axis(projectile, kSpeedScale, zero, area.top, scales.speed_max, scales.speed_min,
                      lowest_tick - title_drop);
  }
  draw_position_scale(projectile, area, scales, mapping.position);
  return draw_time_scale(projectile, scales.timescale_us);
}

}  // namespace tarvik
