#include "plot/traces.h"

#include "plot/clipped.h"

namespace tarvik {

Traces::Traces(DrawingSurface& circuit, DrawingSurface& projectile, const GraphScales& scales,
               double start_speed, RunSink* observer)
    : circuit_mapping_(circuit_mapping(scales, circuit.width(), circuit.height())),
      projectile_mapping_(projectile_mapping(scales, projectile.width(), projectile.height())),
      same_time_axes_(circuit_mapping_.time == projectile_mapping_.time),
      observer_(observer),
      drawn_(circuit.keeps_lines() || projectile.keeps_lines()) {
  const auto& c = circuit_mapping_;
  const auto& p = projectile_mapping_;
  const auto trace = [](DrawingSurface& surface, Colour colour, const TimeAxis& time,
                        const ValueAxis& axis, double start) {
    return Trace{&surface,
                 colour,
                 &axis,
                 time.defined() && axis.defined(),
                 {time.x_seconds(0), axis.y(start)},
                 ColumnMerger(surface.merge_width())};
  };
  traces_[0] = trace(circuit, colours::kRed, c.time, c.current, 0);
  traces_[1] = trace(circuit, colours::kBlue, c.time, c.voltage, 0);
  traces_[2] = trace(projectile, colours::kGreen, p.time, p.speed, start_speed);
  traces_[3] = trace(projectile, colours::kCyan, p.time, p.force, 0);
}

void Traces::draw_to(Trace& trace, TracePoint point) {
  trace.surface->set_colour(trace.colour);
  draw_line(*trace.surface, trace.previous.x, trace.previous.y, point.x, point.y);
  trace.previous = point;
}

void Traces::finish() {
  if (!drawn_) return;
  for (Trace& trace : traces_) {
    trace.merger.finish([&trace](TracePoint kept) { draw_to(trace, kept); });
  }
}

// A graph's two traces share their x and their surface's columns.
void Traces::draw(const RunSample& now) {
  const double x_circuit = circuit_mapping_.time.x_seconds(now.time);
  const double x_projectile =
      same_time_axes_ ? x_circuit : projectile_mapping_.time.x_seconds(now.time);
  const double circuit_column = traces_[0].merger.column_of(x_circuit);
  const double projectile_column = traces_[2].merger.column_of(x_projectile);
  extend(traces_[0], x_circuit, circuit_column, now.current);
  extend(traces_[1], x_circuit, circuit_column, now.voltage);
  extend(traces_[2], x_projectile, projectile_column, now.speed);
  extend(traces_[3], x_projectile, projectile_column, now.force);
}

void Traces::draw_segments(const RunSample& now) {
  if (drawn_) draw(now);
  if (observer_ != nullptr) observer_->on_sample(now);
}

void Traces::on_samples(std::span<const RunSample> samples) {
  if (drawn_) {
    for (const RunSample& now : samples) draw(now);
  }
  if (observer_ != nullptr) observer_->on_samples(samples);
}

}  // namespace tarvik
