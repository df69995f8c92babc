/*
 * Turns each sample of a run into line segments on two graph surfaces. The constructor fixes the
 * mappings, clip boxes and starting points; each sample is then mapped to surface coordinates,
 * merged by pixel column and drawn from the trace's previous point. After that the sample goes to
 * the optional record and on to the optional observer. At the end, finish flushes the mergers and
 * the record's with them.
 */
#include "plot/traces.h"

#include "plot/clipped.h"
#include "plot/graph_texts.h"

namespace tarvik {
namespace {

// Gives the order of columns_ and of the x and column arrays in draw.
std::size_t index_of(GraphKind graph) {
  return graph == GraphKind::circuit ? 0 : 1;
}

constexpr std::size_t kPositionTrace = [] {
  // Evaluated at compile time, so a table without the position trace fails to build instead of
  // being read past its end.
  std::size_t i = 0;
  while (kTraces[i].value != &RunSample::position) ++i;
  return i;
}();

// The ring's radius, a share of the projectile graph's width.
constexpr double kCentreMarkRadius = 0.006;

}  // namespace

Traces::Traces(DrawingSurface& circuit, DrawingSurface& projectile, const GraphScales& scales,
               double start_speed, double start_position, RunSink* observer, TraceRecord* record)
    : mappings_(graph_mappings(scales, circuit, projectile)),
      same_time_axes_(mappings_.circuit.time == mappings_.projectile.time),
      observer_(observer),
      record_(record),
      drawn_(circuit.keeps_lines() || projectile.keeps_lines()),
      columns_{ColumnMerger(circuit.merge_width()), ColumnMerger(projectile.merge_width())},
      last_position_(start_position) {
  const RunSample start = start_sample(start_speed, start_position);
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

// Between two samples on either side of the coil's centre, at the later one's time.
void Traces::mark_centre_passed(double x, double position) {
  // Zero counts as the positive side: -0.001 to 0 is a passage, 0 to 0.001 is not another.
  const bool passed = (last_position_ < 0) != (position < 0);
  // Updated before the early return, so the next call compares with this sample even when no ring
  // is drawn.
  last_position_ = position;
  Trace& trace = traces_[kPositionTrace];
  if (!passed || !trace.shown) return;
  trace.surface->set_colour(trace.entry->colour);
  draw_circle(*trace.surface, x, trace.axis->y(0), kCentreMarkRadius * trace.surface->width());
}

void Traces::draw_to(Trace& trace, TracePoint point) {
  trace.surface->set_colour(trace.entry->colour);
  double x1 = trace.previous.x, y1 = trace.previous.y, x2 = point.x, y2 = point.y;
  // Clipping changes only the local copies; previous keeps the uncut point, so a trace that leaves
  // the plot area comes back in at the right slope.
  if (clip_segment(x1, y1, x2, y2, trace.plot_box)) draw_line(*trace.surface, x1, y1, x2, y2);
  trace.previous = point;
}

void Traces::finish() {
  // Without drawing, no sample was passed to the mergers or the record, so there is nothing to
  // flush.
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
  // Called even when the position trace is hidden, which keeps last_position_ current.
  mark_centre_passed(x_projectile, now.position);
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
