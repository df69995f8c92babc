#pragma once
// The traces of the graphs (kTraces), extended at every step of a run: current and voltage on
// the circuit graph, speed and force on the projectile graph. Every segment runs from the
// previous point to the present one, so consecutive segments join exactly, and is cut to its
// graph's plot area. On a raster surface the samples that fall on one of its pixel columns are
// merged to what the column can show (ColumnMerger), so a fine time step costs little more to
// draw than the picture's width; a surface without a raster receives every segment. A trace
// whose mapping is undefined (zero full scale or range, zero timescale) is left out, and so
// are all of them when neither surface keeps lines.

#include <array>

#include "plot/column_merger.h"
#include "plot/drawing_surface.h"
#include "plot/mapping.h"
#include "plot/trace_list.h"
#include "plot/trace_record.h"
#include "sim/run_simulation.h"

namespace tarvik {

class Traces final : public RunSink {
 public:
  // The surfaces' sizes are read here, once per run. The traces start at time 0 from zero
  // current, voltage and force and from `start_speed`. `observer`, when given, receives
  // every sample after it has been drawn (a run's block of samples after the whole block),
  // and decides whether the run goes on after each block. `record`, when given, keeps every
  // sample drawn.
  Traces(DrawingSurface& circuit, DrawingSurface& projectile, const GraphScales& scales,
         double start_speed, RunSink* observer = nullptr, TraceRecord* record = nullptr);
  Traces(const Traces&) = delete;
  Traces& operator=(const Traces&) = delete;

  void draw_segments(const RunSample& sample);
  void on_sample(const RunSample& sample) override { draw_segments(sample); }
  void on_samples(std::span<const RunSample> samples) override;
  bool go_on(const RunProgress& progress) override {
    return observer_ == nullptr || observer_->go_on(progress);
  }
  // Draws what the merging still holds; call once after the run's last step.
  void finish();

  // The start of every trace, as a sample at time 0.
  static RunSample start_sample(double start_speed) { return {.speed = start_speed}; }

 private:
  // The previous point, kept as the coordinates it was drawn at: each segment starts
  // exactly where the previous one ended, and every sample is mapped only once.
  struct Trace {
    DrawingSurface* surface = nullptr;
    const TraceEntry* entry = nullptr;
    const ValueAxis* axis = nullptr;
    ClipBox plot_box{};
    bool shown = false;  // both its axes are defined
    TracePoint previous{};
    ColumnMerger merger;
  };
  void draw(const RunSample& sample);
  static void draw_to(Trace& trace, TracePoint point);

  GraphMappings mappings_;
  // The graphs' time axes map every time to the same x (the usual case: the same width and
  // timescale), which is then worked out once per sample.
  bool same_time_axes_;
  RunSink* observer_;
  TraceRecord* record_;
  bool drawn_;  // either surface keeps the lines
  // The pixel columns of the two surfaces, by graph.
  std::array<ColumnMerger, 2> columns_;
  std::array<Trace, kTraceCount> traces_;
};

}  // namespace tarvik
