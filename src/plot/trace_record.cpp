/*
 * Passes the samples of a run through one merger per trace and stores the points each merger lets
 * through, as plain time and value. Scales come in only when the stored points are drawn, so a
 * record fits whatever mappings it is given later. Call add for each step, then finish, then draw.
 */
#include "plot/trace_record.h"

#include <cmath>

namespace tarvik {

TraceRecord::TraceRecord(const RunSample& start, double timescale_us) {
  const double timescale_s = timescale_us / 1000000;
  // A timescale of 5000 us gives columns of 0.005 / 4096 s, about 1.22 us; a zero, negative or
  // non-finite one gives width 0.
  const double width =
      std::isfinite(timescale_s) && timescale_s > 0 ? timescale_s / kRecordColumns : 0;
  for (std::size_t i = 0; i < kTraceCount; ++i) {
    mergers_[i] = ColumnMerger(width);
    points_[i].push_back({0, start.*kTraces[i].value});
  }
}

void TraceRecord::add(const RunSample& sample) {
  for (std::size_t i = 0; i < kTraceCount; ++i) {
    std::vector<TracePoint>& kept = points_[i];
    mergers_[i].add({sample.time, sample.*kTraces[i].value},
                    [&kept](TracePoint point) { kept.push_back(point); });
  }
}

void TraceRecord::finish() {
  for (std::size_t i = 0; i < kTraceCount; ++i) {
    std::vector<TracePoint>& kept = points_[i];
    mergers_[i].finish([&kept](TracePoint point) { kept.push_back(point); });
  }
}

void TraceRecord::draw(DrawingSurface& circuit, DrawingSurface& projectile,
                       const GraphMappings& mappings) const {
  for (std::size_t i = 0; i < kTraceCount; ++i) {
    const TraceEntry& entry = kTraces[i];
    DrawingSurface& s = entry.graph == GraphKind::circuit ? circuit : projectile;
    const TimeAxis& time = entry.time(mappings);
    const ValueAxis& axis = entry.axis(mappings);
    if (!time.defined() || !axis.defined()) continue;
    const PlotArea area = plot_area(s, entry.graph);
    s.set_colour(faded(entry.colour));
    const std::vector<TracePoint>& kept = points_[i];
    // Pairs each point with the one before, so a trace holding only its start point draws nothing.
    for (std::size_t k = 1; k < kept.size(); ++k) {
      draw_line_in(s, area, time.x_seconds(kept[k - 1].x), axis.y(kept[k - 1].y),
                   time.x_seconds(kept[k].x), axis.y(kept[k].y));
    }
  }
}

}  // namespace tarvik
