#include "plot/readout.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/number_text.h"
#include "plot/clipped.h"
#include "plot/graph_texts.h"
#include "plot/mapping.h"
#include "plot/text_fit.h"

namespace tarvik {
namespace {

// The readout's lines stand one below the other from this share of the height down.
constexpr double kReadoutTop = 0.5;
constexpr int kReadoutLines = 3;  // the time and the two traces' values

// A click exactly on an end of the time axis must be accepted whatever the rounding of
// 0.1 W and 0.9 W, so the fraction may miss [0, 1] by this much and is then pulled in.
constexpr double kEndTolerance = 1e-9;

// One of the two traces the cursor reads: its sample, its axis and its line.
struct CursorTrace {
  double value;
  ValueAxis axis;
  Colour colour;
  std::string_view label;
  std::string_view unit;
};

std::string readout_line(std::string_view label, double value, std::string_view unit) {
  std::string line(label);
  line += number_item_or_na(value);
  line += unit;
  return line;
}

std::string readout_line(const CursorTrace& trace) {
  return readout_line(trace.label, floor_to(trace.value, 100), trace.unit);
}

// The traces a graph's cursor reads: two on the circuit graph, three on the projectile graph.
struct ReadTraces {
  CursorTrace first;
  CursorTrace second;
  std::optional<CursorTrace> third;
};

ReadoutLines lines_of(double time_us, const ReadTraces& read) {
  return {
      .time = readout_line(graph_texts::kReadoutTime, floor_to(time_us, 10),
                           graph_texts::kReadoutTimeUnit),
      .first = readout_line(read.first),
      .second = readout_line(read.second),
      .third = read.third ? readout_line(*read.third) : std::string(),
  };
}

CursorTrace circuit_trace(const Store& store, const PlotArea& area, bool current) {
  namespace t = graph_texts;
  if (current) {
    return {store.CursorCurrent, ValueAxis::full_scale(area, store.PeakCurrent), colours::kRed,
            t::kReadoutCurrent, t::kReadoutCurrentUnit};
  }
  return {store.CursorVoltage, ValueAxis::full_scale(area, store.CapVoltage), colours::kBlue,
          t::kReadoutVoltage, t::kReadoutVoltageUnit};
}

ReadTraces circuit_traces(const Store& store, const PlotArea& area) {
  return {circuit_trace(store, area, true), circuit_trace(store, area, false), std::nullopt};
}

// The position in mm, on the axis the position trace is drawn on.
ReadTraces projectile_traces(const Store& store, const PlotArea& area, double timescale_us) {
  namespace t = graph_texts;
  const double top = graph_scales(store, timescale_us).position_top;
  return {{store.CursorForce, ValueAxis::range(area, store.ForceMax, store.ForceMin),
           colours::kCyan, t::kReadoutForce, t::kReadoutForceUnit},
          {store.CursorSpeed, ValueAxis::range(area, store.SpeedMax, store.SpeedMin),
           colours::kGreen, t::kReadoutSpeed, t::kReadoutSpeedUnit},
          CursorTrace{store.CursorPosition * 1000, ValueAxis::range(area, top * 1000, -top * 1000),
                      colours::kViolet, t::kReadoutPosition, t::kReadoutPositionUnit}};
}

// The cursor line runs over the plot area's whole height.
ReadoutLines draw_readout(DrawingSurface& s, const PlotArea& area, double x, double fraction,
                          double timescale_us, float window_width, const ReadTraces& read) {
  const double w = s.width();
  const double h = s.height();
  s.set_colour(colours::kAmber);
  draw_line_in(s, area, x, area.bottom, x, area.top);
  const CursorTrace* third = read.third ? &*read.third : nullptr;
  for (const double radius : {0.01 * window_width, 0.005 * window_width}) {
    for (const CursorTrace* trace : {&read.first, &read.second, third}) {
      if (trace && trace->axis.defined()) draw_circle(s, x, trace->axis.y(trace->value), radius);
    }
  }
  const ReadoutLines lines = lines_of(fraction * timescale_us, read);
  // One below the other from half the height, each at 0.55 W unless it would cross the right
  // axis, where it is made smaller first.
  const TextRoom room = between_the_axes(s);
  const double pitch = s.line_height();
  const std::pair<const std::string*, Colour> printed[] = {{&lines.time, colours::kAmber},
                                                           {&lines.first, read.first.colour},
                                                           {&lines.second, read.second.colour}};
  static_assert(std::size(printed) == kReadoutLines);
  double y = kReadoutTop * h;
  for (const auto& [text, colour] : printed) {
    s.set_colour(colour);
    const FittedLine fitted = fit_line(s, *text, 0.55 * w, room.left, room.right);
    print_at(s, fitted.x, y, fitted.font_size, *text);
    y += pitch;
  }
  // The position stands one line above the time, clear of the results under the readout.
  if (third) {
    s.set_colour(third->colour);
    const FittedLine fitted = fit_line(s, lines.third, 0.55 * w, room.left, room.right);
    print_at(s, fitted.x, kReadoutTop * h - pitch, fitted.font_size, lines.third);
  }
  return lines;
}

}  // namespace

double readout_bottom(const DrawingSurface& surface) {
  return kReadoutTop * surface.height() + kReadoutLines * surface.line_height();
}

std::optional<double> time_axis_fraction(double x, double width) {
  const double f = (x - 0.1 * width) / (0.8 * width);
  if (!(f >= -kEndTolerance && f <= 1 + kEndTolerance)) return std::nullopt;
  return std::clamp(f, 0.0, 1.0);
}

ReadoutLines draw_circuit_readout(DrawingSurface& surface, const Store& store, double x,
                                  double fraction, double timescale_us, float window_width) {
  const PlotArea area = plot_area(surface, GraphKind::circuit);
  return draw_readout(surface, area, x, fraction, timescale_us, window_width,
                      circuit_traces(store, area));
}

ReadoutLines draw_projectile_readout(DrawingSurface& surface, const Store& store, double x,
                                     double fraction, double timescale_us, float window_width) {
  const PlotArea area = plot_area(surface, GraphKind::projectile);
  return draw_readout(surface, area, x, fraction, timescale_us, window_width,
                      projectile_traces(store, area, timescale_us));
}

// The lines' texts do not depend on the axes, so any plot area serves.
ReadoutLines circuit_readout_lines(const Store& store, double time_us) {
  return lines_of(time_us, circuit_traces(store, PlotArea{}));
}

ReadoutLines projectile_readout_lines(const Store& store, double time_us) {
  return lines_of(time_us, projectile_traces(store, PlotArea{}, 1));
}

}  // namespace tarvik
