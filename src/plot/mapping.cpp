/*
 * Turns a run's limits into the linear scales that place times and values on a graph. The store is
 * read once into a GraphScales, and both mappings are built from that copy and a plot area. An
 * axis with a zero or non-finite range is still constructed, so defined() has to be checked before
 * its coordinates are used.
 */
#include "plot/mapping.h"

#include <cmath>

#include "core/auto_axis.h"
#include "sim/numeric.h"

namespace tarvik {

namespace {

// A round top beyond the start and beyond where a projectile at the speed axis's top would
// be at the end of the timescale: every run the speed axis shows stays on the position axis.
double position_top(const Store& store, double timescale_us) {
  if (store.NoProjectile) return 0;
  // A start of -0.05 m, a top speed of 20 m/s and 5000 us give 0.05 + 0.1 = 0.15 m before
  // rounding.
  const double reach = std::fabs(store.StartPosition) +
                       std::fabs(store.SpeedMax) * std::fabs(timescale_us) / 1000000;
  return std::isfinite(reach) && reach > 0 ? round_axis_top(reach) : 0;
}

}  // namespace

GraphScales graph_scales(const Store& store, double timescale_us) {
  return GraphScales{
      .current_full_scale = store.PeakCurrent,
      .voltage_full_scale = store.CapVoltage,
      .force_max = store.ForceMax,
      .force_min = store.ForceMin,
      .speed_max = store.SpeedMax,
      .speed_min = store.SpeedMin,
      .timescale_us = timescale_us,
      .position_top = position_top(store, timescale_us),
  };
}

TimeAxis::TimeAxis(double width, double timescale_us)
    : width_(width),
      timescale_us_(timescale_us),
      timescale_s_(timescale_us / 1000000),
      defined_(timescale_s_ != 0 && all_finite({timescale_us, width})) {}

ValueAxis::ValueAxis(double zero, double span, double range)
    : zero_(zero),
      span_(span),
      range_(range),
      defined_(range != 0 && all_finite({range, zero, span})) {}

ValueAxis ValueAxis::full_scale(const PlotArea& area, double full_scale) {
  const double span = area.bottom - area.top;
  return ValueAxis(area.bottom, span, full_scale);
}

ValueAxis ValueAxis::range(const PlotArea& area, double max, double min) {
  const double range = max - min;
  const double span = area.bottom - area.top;
  // With max 30 and min -10 the range is 40, so zero lies three quarters down the area, y(30) at
  // its top and y(-10) at its bottom.
  return ValueAxis(area.top + span * max / range, span, range);
}

CircuitMapping circuit_mapping(const GraphScales& scales, const PlotArea& area) {
  return CircuitMapping{
      .time = TimeAxis(area.width, scales.timescale_us),
      .current = ValueAxis::full_scale(area, scales.current_full_scale),
      .voltage = ValueAxis::full_scale(area, scales.voltage_full_scale),
  };
}

ProjectileMapping projectile_mapping(const GraphScales& scales, const PlotArea& area) {
  // A position_top of 0 makes the position range 0, which leaves that axis undefined.
  return ProjectileMapping{
      .time = TimeAxis(area.width, scales.timescale_us),
      .speed = ValueAxis::range(area, scales.speed_max, scales.speed_min),
      .force = ValueAxis::range(area, scales.force_max, scales.force_min),
      .position = ValueAxis::range(area, scales.position_top, -scales.position_top),
  };
}

}  // namespace tarvik
