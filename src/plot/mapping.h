#pragma once
// The value-to-coordinate mappings shared by the frame, the traces, the printed pages and
// the cursor readout, all in twips of the surface they draw on:
//
//   x(t)  = 0.1 W + 0.8 W t / T                      time, T the timescale
//   y(v)  = zero - P v / range                       every value axis, where
//     current and voltage: zero = 0.9 H,             range = the full scale
//     force and speed:     zero = top + P max / range, range = max - min
//     position:            as force and speed, from -top to top about the coil's centre
//
// with P = 0.9 H - top the plot area's height (PlotArea): the full scale, or the maximum,
// stands at the top of the plot area, which without a band at the top is the top edge.
//
// The mappings do not clip. A zero (or non-finite) range or timescale leaves the mapping
// undefined, and whatever would be placed with it is left out.

#include "core/store.h"
#include "plot/plot_area.h"

namespace tarvik {

// What a run's graphs are scaled by, read once when the run starts: the current full scale
// is the peak current the store holds at that moment, and keeps scaling the current for the
// whole redraw even after the run has replaced it with the simulated peak.
struct GraphScales {
  double current_full_scale = 0;  // A
  double voltage_full_scale = 0;  // V
  double force_max = 0;           // N
  double force_min = 0;           // N
  double speed_max = 0;           // m/s
  double speed_min = 0;           // m/s
  double timescale_us = 0;
  // m: the position axis runs from -top to top, so that the coil's centre lies on the zero
  // line; 0 (no axis) without the projectile.
  double position_top = 0;
};

GraphScales graph_scales(const Store& store, double timescale_us);

class TimeAxis {
 public:
  TimeAxis(double width, double timescale_us);
  bool defined() const { return defined_; }
  double x_seconds(double t) const { return 0.1 * width_ + 0.8 * width_ * t / timescale_s_; }
  double x_us(double t_us) const { return 0.1 * width_ + 0.8 * width_ * t_us / timescale_us_; }
  bool operator==(const TimeAxis&) const = default;

 private:
  double width_;
  double timescale_us_;
  double timescale_s_;
  bool defined_;
};

class ValueAxis {
 public:
  // current and voltage: zero at the bottom of the plot area, the full scale at its top
  static ValueAxis full_scale(const PlotArea& area, double full_scale);
  // force and speed: the maximum at the top of the plot area, the minimum at its bottom
  static ValueAxis range(const PlotArea& area, double max, double min);

  bool defined() const { return defined_; }
  double zero() const { return zero_; }
  double y(double value) const { return zero_ - span_ * value / range_; }

 private:
  ValueAxis(double zero, double span, double range);
  double zero_;
  double span_;
  double range_;
  bool defined_;
};

struct CircuitMapping {
  TimeAxis time;
  ValueAxis current;
  ValueAxis voltage;
};

struct ProjectileMapping {
  TimeAxis time;
  ValueAxis speed;
  ValueAxis force;
  ValueAxis position;
};

CircuitMapping circuit_mapping(const GraphScales& scales, const PlotArea& area);
ProjectileMapping projectile_mapping(const GraphScales& scales, const PlotArea& area);

}  // namespace tarvik
