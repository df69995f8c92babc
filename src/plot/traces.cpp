/*
 * Turns run samples into coloured line segments on two surfaces and passes the samples on to an
 * observer. Each sample is mapped once per graph, then goes through a trace's merger, which hands
 * back the points worth drawing. The merger may hold points back, so finish() has to follow the
 * last sample.
 */
#include "plot/traces.h"

#include "plot/clipped.h"

namespace tarvik {

Traces::Traces(DrawingSurface& circuit, DrawingSurface& projectile, const GraphScales& scales,
               double start_speed, RunSink* observer)
    : circuit_mapping_(circuit_mapping(scales, circuit.width(), circuit.height())),
      projectile_mapping_(projectile_mapping(scales, projectile.width(), projectile.height())),
      observer_(observer),
      drawn_(circuit.keeps_lines() || projectile.keeps_lines()) {
  // The traces keep pointers to these two members, which is why a Traces object must not be
  // copied.
  const auto& c = circuit_mapping_;
  const auto& p = projectile_mapping_;
  const auto start = [](const TimeAxis& time, const ValueAxis& axis, double value) {
    return TracePoint{time.x_seconds(0), axis.y(value)};
  };
  // Each trace takes its own copy, so two traces on one surface merge independently.
  const ColumnMerger on_circuit(circuit.merge_width());
  const ColumnMerger on_projectile(projectile.merge_width());
  traces_[0] = {&circuit,  colours::kRed, &c.time, &c.current, start(c.time, c.current, 0),
                on_circuit};
  traces_[1] = {&circuit,  colours::kBlue, &c.time, &c.voltage, start(c.time, c.voltage, 0),
                on_circuit};
  traces_[2] = {
      &projectile,  colours::kGreen, &p.time, &p.speed, start(p.time, p.speed, start_speed),
      on_projectile};
  traces_[3] = {&projectile,  colours::kCyan, &p.time, &p.force, start(p.time, p.force, 0),
                on_projectile};
}

void Traces::draw_to(Trace& trace, TracePoint point) {
  // Set for every segment because the traces on a surface take turns and differ in colour.
  trace.surface->set_colour(trace.colour);
  draw_line(*trace.surface, trace.previous.x, trace.previous.y, point.x, point.y);
  trace.previous = point;
}

void Traces::extend(Trace& trace, double x, double value) {
  if (!trace.time->defined() || !trace.axis->defined()) return;
  // The merger may call back for an earlier point than this one, so `previous` advances only in
  // draw_to.
  trace.merger.add({x, trace.axis->y(value)}, [&trace](TracePoint kept) { draw_to(trace, kept); });
}

void Traces::finish() {
  if (!drawn_) return;
  for (Trace& trace : traces_) {
    trace.merger.finish([&trace](TracePoint kept) { draw_to(trace, kept); });
  }
}

void Traces::draw(const RunSample& now) {
  const double x_circuit = circuit_mapping_.time.x_seconds(now.time);
  const double x_projectile = projectile_mapping_.time.x_seconds(now.time);
  extend(traces_[0], x_circuit, now.current);
  extend(traces_[1], x_circuit, now.voltage);
  extend(traces_[2], x_projectile, now.speed);
  extend(traces_[3], x_projectile, now.force);
}

void Traces::draw_segments(const RunSample& now) {
  if (drawn_) draw(now);
  if (observer_ != nullptr) observer_->on_sample(now);
}

void Traces::on_samples(std::span<const RunSample> samples) {
  if (drawn_) {
    for (const RunSample& now : samples) draw(now);
  }
  // Reached even when nothing is drawn, so the observer still gets the block.
  if (observer_ != nullptr) observer_->on_samples(samples);
}

}  // namespace tarvik
