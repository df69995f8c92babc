#pragma once
// The four traces, extended at every step of a run: current (red) and voltage (blue) on the
// circuit graph, speed (green) and force (cyan) on the projectile graph. Every segment runs
// from the previous point to the present one, so consecutive segments join exactly. On a
// raster surface the samples that fall on one of its pixel columns are merged to what the
// column can show (ColumnMerger), so a fine time step costs little more to draw than the
// picture's width; a surface without a raster receives every segment. A trace whose
// mapping is undefined (zero full scale or range, zero timescale) is left out, and so are all
// four when neither surface keeps lines.

#include "plot/column_merger.h"
#include "plot/drawing_surface.h"
#include "plot/mapping.h"
#include "sim/run_simulation.h"

namespace tarvik {

class Traces final : public RunSink {
 public:
  // The surfaces' sizes are read here, once per run. The traces start at time 0 from zero
  // current, voltage and force and from `start_speed`. `observer`, when given, receives
  // every sample after it has been drawn (a run's block of samples after the whole block),
  // and decides whether the run goes on after each block.
  Traces(DrawingSurface& circuit, DrawingSurface& projectile, const GraphScales& scales,
         double start_speed, RunSink* observer = nullptr);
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

 private:
  // The previous point, kept as the coordinates it was drawn at: each segment starts
  // exactly where the previous one ended, and every sample is mapped only once.
  struct Trace {
    DrawingSurface* surface;
    Colour colour;
    const ValueAxis* axis;
    bool shown;  // both its axes are defined
    TracePoint previous;
    ColumnMerger merger;
  };
  void draw(const RunSample& sample);
  // Extends a trace at x, in the merger's column of x.
  static void extend(Trace& trace, double x, double column, double value) {
    if (!trace.shown) return;
    trace.merger.add_in(column, {x, trace.axis->y(value)},
                        [&trace](TracePoint kept) { draw_to(trace, kept); });
  }
  static void draw_to(Trace& trace, TracePoint point);

  CircuitMapping circuit_mapping_;
  ProjectileMapping projectile_mapping_;
  // The graphs' time axes map every time to the same x (the usual case: the same width and
  // timescale), which is then worked out once per sample.
  bool same_time_axes_;
  RunSink* observer_;
  bool drawn_;  // either surface keeps the lines
  Trace traces_[4];
};

}  // namespace tarvik
