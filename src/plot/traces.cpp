#include "plot/traces.h"

#include "plot/clipped.h"

namespace tarvik {
namespace {

void draw_segment(DrawingSurface& s, Colour colour, const TimeAxis& time, const ValueAxis& axis,
                  double t0, double v0, double t1, double v1) {
  if (!time.defined() || !axis.defined()) return;
  s.set_colour(colour);
  draw_line(s, time.x_seconds(t0), axis.y(v0), time.x_seconds(t1), axis.y(v1));
}

}  // namespace

Traces::Traces(DrawingSurface& circuit, DrawingSurface& projectile, const GraphScales& scales,
               double start_speed, RunSink* observer)
    : circuit_(circuit),
      projectile_(projectile),
      circuit_mapping_(circuit_mapping(scales, circuit.width(), circuit.height())),
      projectile_mapping_(projectile_mapping(scales, projectile.width(), projectile.height())),
      observer_(observer),
      previous_{.speed = start_speed} {}

void Traces::draw_segments(const RunSample& now) {
  const RunSample& was = previous_;
  const auto& c = circuit_mapping_;
  const auto& p = projectile_mapping_;
  draw_segment(circuit_, colours::kRed, c.time, c.current, was.time, was.current, now.time,
               now.current);
  draw_segment(circuit_, colours::kBlue, c.time, c.voltage, was.time, was.voltage, now.time,
               now.voltage);
  draw_segment(projectile_, colours::kGreen, p.time, p.speed, was.time, was.speed, now.time,
               now.speed);
  draw_segment(projectile_, colours::kCyan, p.time, p.force, was.time, was.force, now.time,
               now.force);
  previous_ = now;
  if (observer_ != nullptr) observer_->on_sample(now);
}

}  // namespace tarvik
