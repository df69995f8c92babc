#include "plot/readout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/number_text.h"
#include "plot/clipped.h"
#include "plot/graph_texts.h"
#include "plot/mapping.h"

namespace tarvik {
namespace {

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

ReadoutLines draw_readout(DrawingSurface& s, double x, double fraction, double timescale_us,
                          float window_width, const CursorTrace& first, const CursorTrace& second) {
  const double w = s.width();
  const double h = s.height();
  s.set_colour(colours::kAmber);
  draw_line(s, x, h, x, 0);
  for (const double radius : {0.01 * window_width, 0.005 * window_width}) {
    for (const CursorTrace* trace : {&first, &second}) {
      if (trace->axis.defined()) draw_circle(s, x, trace->axis.y(trace->value), radius);
    }
  }
  ReadoutLines lines{
      .time = readout_line(graph_texts::kReadoutTime, floor_to(fraction * timescale_us, 10),
                           graph_texts::kReadoutTimeUnit),
      .first = readout_line(first.label, floor_to(first.value, 100), first.unit),
      .second = readout_line(second.label, floor_to(second.value, 100), second.unit),
  };
  move_text(s, 0.55 * w, 0.5 * h);
  s.print_line(lines.time);
  s.set_colour(first.colour);
  move_text_x(s, 0.55 * w);
  s.print_line(lines.first);
  s.set_colour(second.colour);
  move_text_x(s, 0.55 * w);
  s.print_line(lines.second);
  return lines;
}

}  // namespace

std::optional<double> time_axis_fraction(double x, double width) {
  const double f = (x - 0.1 * width) / (0.8 * width);
  if (!(f >= -kEndTolerance && f <= 1 + kEndTolerance)) return std::nullopt;
  return std::clamp(f, 0.0, 1.0);
}

ReadoutLines draw_circuit_readout(DrawingSurface& surface, const Store& store, double x,
                                  double fraction, double timescale_us, float window_width) {
  const double h = surface.height();
  namespace t = graph_texts;
  return draw_readout(surface, x, fraction, timescale_us, window_width,
                      {store.CursorCurrent, ValueAxis::full_scale(h, store.PeakCurrent),
                       colours::kRed, t::kReadoutCurrent, t::kReadoutCurrentUnit},
                      {store.CursorVoltage, ValueAxis::full_scale(h, store.CapVoltage),
                       colours::kBlue, t::kReadoutVoltage, t::kReadoutVoltageUnit});
}

ReadoutLines draw_projectile_readout(DrawingSurface& surface, const Store& store, double x,
                                     double fraction, double timescale_us, float window_width) {
  const double h = surface.height();
  namespace t = graph_texts;
  return draw_readout(surface, x, fraction, timescale_us, window_width,
                      {store.CursorForce, ValueAxis::range(h, store.ForceMax, store.ForceMin),
                       colours::kCyan, t::kReadoutForce, t::kReadoutForceUnit},
                      {store.CursorSpeed, ValueAxis::range(h, store.SpeedMax, store.SpeedMin),
                       colours::kGreen, t::kReadoutSpeed, t::kReadoutSpeedUnit});
}

}  // namespace tarvik
