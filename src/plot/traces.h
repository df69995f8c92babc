#pragma once
// The traces, extended at every step of a run: current (red) and voltage (blue) on the
// circuit graph, speed (green), force (cyan) and, with the projectile on, its position
// (violet, with a ring where its centre passes the coil's centre) on the projectile graph.
// Each has its caption in the trace table. Every segment runs
// from the previous point to the present one, so consecutive segments join exactly. On a
// raster surface the samples that fall on one of its pixel columns are merged to what the
// column can show (ColumnMerger), so a fine time step costs little more to draw than the
// picture's width; a surface without a raster receives every segment. A trace whose
// mapping is undefined (zero full scale or range, zero timescale) is left out, and so are all
// of them when neither surface keeps lines.

#include <array>
#include <string_view>

#include "plot/column_merger.h"
#include "plot/drawing_surface.h"
#include "plot/mapping.h"
#include "sim/run_simulation.h"

namespace tarvik {

enum class TraceGraph { circuit, projectile };

// What each trace is called and drawn in, in drawing order.
struct TraceStyle {
  std::string_view caption;
  Colour colour;
  TraceGraph graph;
};
inline constexpr std::size_t kTraceCount = 5;
const std::array<TraceStyle, kTraceCount>& trace_table();

class Traces final : public RunSink {
 public:
  // The surfaces' sizes are read here, once per run. The traces start at time 0 from zero
  // current, voltage and force, from `start_speed` and from `start_position`. `observer`, when
  // given, receives every sample after it has been drawn (a run's block of samples after the whole
  // block), and decides whether the run goes on after each block.
  Traces(DrawingSurface& circuit, DrawingSurface& projectile, const GraphScales& scales,
         double start_speed, double start_position, RunSink* observer = nullptr);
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
  // The ring on the position trace where the centre has passed the coil's centre.
  void mark_centre_passed(double x, double position);

  CircuitMapping circuit_mapping_;
  ProjectileMapping projectile_mapping_;
  // The graphs' time axes map every time to the same x (the usual case: the same width and
  // timescale), which is then worked out once per sample.
  bool same_time_axes_;
  RunSink* observer_;
  bool drawn_;  // either surface keeps the lines
  double last_position_;
  Trace traces_[kTraceCount];
};

}  // namespace tarvik
