#pragma once
// A run's traces kept in their own values (the time in s and each trace's value), so that a
// later run can draw them faintly behind its own traces, on its own scales: the previous run
// of an edit, for comparing the two. A fine time step is kept as kRecordColumns columns across
// the run's timescale show it (ColumnMerger: each column's entry, lowest, highest and exit
// point), so that every peak stays and the memory keeps within a fixed bound.

#include <array>
#include <vector>

#include "plot/column_merger.h"
#include "plot/drawing_surface.h"
#include "plot/trace_list.h"

namespace tarvik {

class TraceRecord {
 public:
  static constexpr double kRecordColumns = 4096;

  // The traces start from `start` at time 0; `timescale_us` sizes the columns.
  TraceRecord(const RunSample& start, double timescale_us);

  void add(const RunSample& sample);
  // Keeps what the merging still holds; call once after the run's last step.
  void finish();

  // Every trace on its graph's surface, in its faded colour, cut to the plot area; a trace
  // whose axes are undefined is left out.
  void draw(DrawingSurface& circuit, DrawingSurface& projectile,
            const GraphMappings& mappings) const;

  bool operator==(const TraceRecord& other) const { return points_ == other.points_; }

 private:
  std::array<std::vector<TracePoint>, kTraceCount> points_;  // x: time in s, y: the value
  std::array<ColumnMerger, kTraceCount> mergers_;
};

}  // namespace tarvik
