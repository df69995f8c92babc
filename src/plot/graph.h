#pragma once
// A redraw of both graphs drawn as its run goes: both surfaces cleared and framed before the
// run, the samples drawn as trace segments step by step, then the scales, the result texts
// and the switch-off marker. A print draws one graph on a page (through PaperSurface) and
// the other on the screen from the same run. The run itself is the caller's: the drawing
// only receives its set-up, its samples and its outcome.

#include <optional>

#include "plot/annotations.h"
#include "plot/drawing_surface.h"
#include "plot/mapping.h"
#include "plot/paper.h"
#include "plot/traces.h"
#include "sim/run_setup.h"
#include "sim/summary.h"

namespace tarvik {

class GraphDrawing {
 public:
  // `simulation_window_width`: the simulation window's outer width in twips, which sizes the
  // switch-off circles. `observer`, when given, receives every sample after the traces.
  GraphDrawing(DrawingSurface& circuit, DrawingSurface& projectile, float simulation_window_width,
               RunSink* observer = nullptr);
  GraphDrawing(const GraphDrawing&) = delete;
  GraphDrawing& operator=(const GraphDrawing&) = delete;

  // Before the run of `setup`, from the store it reads: for the screen both graphs cleared
  // and framed; for a print the page already set up on one of the surfaces, the screen's
  // graph cleared. Returns the sink of the run's samples.
  RunSink& start(const Store& store, const RunSetup& setup);
  // After the run, its outcome in `store`: the scales, the texts and the marker, where a
  // surface places texts. Returns where the texts went.
  AnnotationLayout finish(const Store& store, const SummaryTexts& texts);

 private:
  DrawingSurface& circuit_;
  DrawingSurface& projectile_;
  float window_width_;
  RunSink* observer_;
  GraphScales scales_;
  std::optional<Traces> traces_;
};

// The two graphs of the screen, drawn redraw after redraw, and the prints: a print puts one
// graph on a page in paper colours and redraws the other on the screen from the same run,
// leaving the screen's copy of the printed graph, its texts' places included, as the earlier
// redraw drew it.
class ScreenGraphs {
 public:
  // `simulation_window_width` as for GraphDrawing.
  ScreenGraphs(DrawingSurface& circuit, DrawingSurface& projectile, float simulation_window_width)
      : circuit_(circuit), projectile_(projectile), window_width_(simulation_window_width) {}
  ScreenGraphs(const ScreenGraphs&) = delete;
  ScreenGraphs& operator=(const ScreenGraphs&) = delete;

  // Receives every sample of every run after the traces; none: nobody.
  void set_observer(RunSink* observer) { observer_ = observer; }

  // A redraw or a print's run, as GraphDrawing's.
  RunSink& start(const Store& store, const RunSetup& setup);
  void finish(const Store& store, const SummaryTexts& texts);
  // A print of `graph` on `page`, in colour or not, until finish_print; the page's colour
  // mode comes first, then its size is read, and it starts in black. Returns whether the page
  // was produced.
  void start_print(PageSurface& page, PrintedGraph graph, bool colour);
  bool finish_print();

  // Where the texts the screen shows were drawn.
  const AnnotationLayout& layout() const { return layout_; }

 private:
  DrawingSurface& circuit_;
  DrawingSurface& projectile_;
  float window_width_;
  RunSink* observer_ = nullptr;
  AnnotationLayout layout_;
  PageSurface* page_ = nullptr;
  std::optional<PaperSurface> paper_;
  std::optional<PrintedGraph> printed_;
  std::optional<GraphDrawing> drawing_;
};

}  // namespace tarvik
