#include "plot/traces.h"

#include "plot/clipped.h"
#include "plot/graph_texts.h"

namespace tarvik {
namespace {

enum TraceIndex { kCurrent, kVoltage, kSpeed, kForce, kPosition };

constexpr std::array<TraceStyle, kTraceCount> kTraceTable{{
    {graph_texts::kCurrentCaption, colours::kRed, TraceGraph::circuit},
    {graph_texts::kVoltageCaption, colours::kBlue, TraceGraph::circuit},
    {graph_texts::kSpeedCaption, colours::kGreen, TraceGraph::projectile},
    {graph_texts::kForceCaption, colours::kCyan, TraceGraph::projectile},
    {graph_texts::kPositionCaption, colours::kViolet, TraceGraph::projectile},
}};

// The ring's radius, a share of the projectile graph's width.
constexpr double kCentreMarkRadius = 0.006;

}  // namespace

const std::array<TraceStyle, kTraceCount>& trace_table() {
  return kTraceTable;
}

Traces::Traces(DrawingSurface& circuit, DrawingSurface& projectile, const GraphScales& scales,
               double start_speed, double start_position, RunSink* observer)
    : circuit_mapping_(circuit_mapping(scales, circuit.width(), circuit.height())),
      projectile_mapping_(projectile_mapping(scales, projectile.width(), projectile.height())),
      same_time_axes_(circuit_mapping_.time == projectile_mapping_.time),
      observer_(observer),
      drawn_(circuit.keeps_lines() || projectile.keeps_lines()),
      last_position_(start_position) {
  const auto& c = circuit_mapping_;
  const auto& p = projectile_mapping_;
  const auto trace = [&](TraceIndex index, const TimeAxis& time, const ValueAxis& axis,
                         double start) {
    const TraceStyle& style = kTraceTable[index];
    DrawingSurface& surface = style.graph == TraceGraph::circuit ? circuit : projectile;
    return Trace{&surface,
                 style.colour,
                 &axis,
                 time.defined() && axis.defined(),
                 {time.x_seconds(0), axis.y(start)},
                 ColumnMerger(surface.merge_width())};
  };
  traces_[kCurrent] = trace(kCurrent, c.time, c.current, 0);
  traces_[kVoltage] = trace(kVoltage, c.time, c.voltage, 0);
  traces_[kSpeed] = trace(kSpeed, p.time, p.speed, start_speed);
  traces_[kForce] = trace(kForce, p.time, p.force, 0);
  traces_[kPosition] = trace(kPosition, p.time, p.position, start_position);
}

// Between two samples on either side of the coil's centre, at the later one's time.
void Traces::mark_centre_passed(double x, double position) {
  const bool passed = (last_position_ < 0) != (position < 0);
  last_position_ = position;
  Trace& trace = traces_[kPosition];
  if (!passed || !trace.shown) return;
  trace.surface->set_colour(trace.colour);
  draw_circle(*trace.surface, x, trace.axis->y(0), kCentreMarkRadius * trace.surface->width());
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
  const double circuit_column = traces_[kCurrent].merger.column_of(x_circuit);
  const double projectile_column = traces_[kSpeed].merger.column_of(x_projectile);
  extend(traces_[kCurrent], x_circuit, circuit_column, now.current);
  extend(traces_[kVoltage], x_circuit, circuit_column, now.voltage);
  extend(traces_[kSpeed], x_projectile, projectile_column, now.speed);
  extend(traces_[kForce], x_projectile, projectile_column, now.force);
  // Without the projectile the position has no axis, and the trace is left out.
  extend(traces_[kPosition], x_projectile, projectile_column, now.position);
  mark_centre_passed(x_projectile, now.position);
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
