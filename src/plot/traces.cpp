#include "plot/traces.h"

#include "plot/clipped.h"

namespace tarvik {
namespace {

std::size_t index_of(GraphKind graph) {
  return graph == GraphKind::circuit ? 0 : 1;
}

}  // namespace

Traces::Traces(DrawingSurface& circuit, DrawingSurface& projectile, const GraphScales& scales,
               double start_speed, RunSink* observer, TraceRecord* record)
    : mappings_(graph_mappings(scales, circuit, projectile)),
      same_time_axes_(mappings_.circuit.time == mappings_.projectile.time),
      observer_(observer),
      record_(record),
      drawn_(circuit.keeps_lines() || projectile.keeps_lines()),
      columns_{ColumnMerger(circuit.merge_width()), ColumnMerger(projectile.merge_width())} {
  const RunSample start = start_sample(start_speed);
  for (std::size_t i = 0; i < kTraceCount; ++i) {
    const TraceEntry& entry = kTraces[i];
    DrawingSurface& surface = entry.graph == GraphKind::circuit ? circuit : projectile;
    const TimeAxis& time = entry.time(mappings_);
    const ValueAxis& axis = entry.axis(mappings_);
    traces_[i] = Trace{&surface,
                       &entry,
                       &axis,
                       plot_area(surface, entry.graph).box(),
                       time.defined() && axis.defined(),
                       {time.x_seconds(0), axis.y(start.*entry.value)},
                       ColumnMerger(surface.merge_width())};
  }
}

void Traces::draw_to(Trace& trace, TracePoint point) {
  trace.surface->set_colour(trace.entry->colour);
  double x1 = trace.previous.x, y1 = trace.previous.y, x2 = point.x, y2 = point.y;
  if (clip_segment(x1, y1, x2, y2, trace.plot_box)) draw_line(*trace.surface, x1, y1, x2, y2);
  trace.previous = point;
}

void Traces::finish() {
  if (!drawn_) return;
  for (Trace& trace : traces_) {
    trace.merger.finish([&trace](TracePoint kept) { draw_to(trace, kept); });
  }
  if (record_ != nullptr) record_->finish();
}

// A graph's traces share their x and their surface's columns.
void Traces::draw(const RunSample& now) {
  const double x_circuit = mappings_.circuit.time.x_seconds(now.time);
  const double x_projectile =
      same_time_axes_ ? x_circuit : mappings_.projectile.time.x_seconds(now.time);
  const double x[2] = {x_circuit, x_projectile};
  const double column[2] = {columns_[0].column_of(x_circuit), columns_[1].column_of(x_projectile)};
  for (Trace& trace : traces_) {
    if (!trace.shown) continue;
    const std::size_t g = index_of(trace.entry->graph);
    trace.merger.add_in(column[g], {x[g], trace.axis->y(now.*trace.entry->value)},
                        [&trace](TracePoint kept) { draw_to(trace, kept); });
  }
  if (record_ != nullptr) record_->add(now);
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
