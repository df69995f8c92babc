#pragma once
// A redraw of both graphs drawn as its run goes: both surfaces cleared and framed before the
// run, the samples drawn as trace segments step by step, then the scales, the result texts
// and the switch-off marker. A print draws one graph on a page (through PaperSurface) and
// the other on the screen from the same run. The run itself is the session's: the drawing
// only receives its set-up, its samples and its outcome, as a RedrawView.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "plot/annotations.h"
#include "plot/drawing_surface.h"
#include "plot/mapping.h"
#include "plot/page_header.h"
#include "plot/paper.h"
#include "plot/printing.h"
#include "plot/trace_record.h"
#include "plot/traces.h"
#include "sim/redraw_view.h"

namespace tarvik {

// One redraw drawn on two surfaces; as a view, the one redraw it is shown (a graph drawn once
// more on a picture).
class GraphDrawing : public RedrawView {
 public:
  // `simulation_window_width`: the simulation window's outer width in twips, which sizes the
  // switch-off circles. `observer`, when given, receives every sample after the traces.
  // `behind`, when given, is an earlier run drawn faintly behind this one's traces, and the
  // legends name it; it is read only while the redraw starts. `records`: this run's traces are
  // kept, for take_record.
  GraphDrawing(DrawingSurface& circuit, DrawingSurface& projectile, float simulation_window_width,
               RunSink* observer = nullptr, const TraceRecord* behind = nullptr,
               bool records = false);
  GraphDrawing(const GraphDrawing&) = delete;
  GraphDrawing& operator=(const GraphDrawing&) = delete;

  // Before the run of `setup`, from the store it reads: for the screen both graphs cleared
  // and framed; for a print the page already set up on one of the surfaces, the screen's
  // graph cleared. Returns the sink of the run's samples.
  RunSink& start(const Store& store, const RunSetup& setup);
  // After the run, its outcome in `store`: the scales, the texts and the marker, where a
  // surface places texts. Returns where the texts went.
  AnnotationLayout finish(const Store& store, const SummaryTexts& texts);

  RunSink& redraw_started(const Store& store, const RunSetup& setup) override {
    return start(store, setup);
  }
  void redraw_finished(const Store& store, const RunSetup&, const RedrawRecord& record) override {
    finish(store, record.texts);
  }

  // This run's traces, once it finished, where they were kept.
  std::optional<TraceRecord> take_record() { return std::move(record_); }

 private:
  DrawingSurface& circuit_;
  DrawingSurface& projectile_;
  float window_width_;
  RunSink* observer_;
  const TraceRecord* behind_;
  bool behind_drawn_ = false;
  bool records_;
  GraphScales scales_;
  std::optional<TraceRecord> record_;
  std::optional<Traces> traces_;
};

// The graphs' surfaces on the screen, and the simulation window's outer width in twips.
struct ScreenSurfaces {
  DrawingSurface& circuit;
  DrawingSurface& projectile;
  float simulation_window_width;
};

// The two graphs of the screen, drawn redraw after redraw, and the prints: a print puts one
// graph on a page in paper colours and redraws the other on the screen from the same run,
// leaving the screen's copy of the printed graph, its texts' places included, as the earlier
// redraw drew it. A redraw may start inside another's (an event its long run takes).
class ScreenGraphs : public RedrawView {
 public:
  // `surfaces` is asked at each redraw, since the windows that hold them come and go;
  // `printing` gives the prints' pages (none: nothing prints).
  ScreenGraphs(std::function<ScreenSurfaces()> surfaces, Printing* printing)
      : surfaces_(std::move(surfaces)), printing_(printing) {}
  ScreenGraphs(const ScreenGraphs&) = delete;
  ScreenGraphs& operator=(const ScreenGraphs&) = delete;

  // Receives every sample of the redraws that start from now on, after the traces; none:
  // nobody.
  void set_observer(RunSink* observer) { observer_ = observer; }

  // Whether the screen's redraws draw the previous run faintly behind their own: the last run
  // drawn on the screen from another set-up, so that a redraw of the same design (a click, an
  // activation) keeps showing what the last edit changed. Off at first. A change leaves the
  // picture on screen stale, so that the next redraw draws it again.
  void show_previous_run(bool shown) {
    if (shown != previous_run_shown_) shown_.reset();
    previous_run_shown_ = shown;
  }
  bool previous_run_shown() const { return previous_run_shown_; }

  // What the printed pages say at their foot: the design's name and the date, asked at each
  // print; none: nothing.
  void set_page_header(std::function<PageHeader()> header) { page_header_ = std::move(header); }

  RunSink& redraw_started(const Store& store, const RunSetup& setup) override;
  void redraw_finished(const Store& store, const RunSetup& setup,
                       const RedrawRecord& record) override;
  // The screen still shows the redraw from `store` and `setup`: the last one drawn there
  // started from them, ran to its end on surfaces of the sizes they have now, and nothing
  // has been drawn over it since (a print's run, a redraw inside it, drawn_over()).
  bool shows_redraw(const Store& store, const RunSetup& setup) override;
  // Something else was drawn on the screen's graphs, or they were made anew.
  void drawn_over() { shown_.reset(); }
  // The page from the printing, then start_print.
  bool print_started(PrintedGraph graph, bool colour) override;
  bool print_finished() override;
  // A print of `graph` on `page`, until finish_print: the page's colour mode comes first,
  // then its size is read, and it starts in black. finish_print says whether the page was
  // produced.
  void start_print(PageSurface& page, PrintedGraph graph, bool colour);
  bool finish_print();

  // Where the texts the screen shows were drawn.
  const AnnotationLayout& layout() const { return layout_; }

 private:
  std::function<ScreenSurfaces()> surfaces_;
  Printing* printing_;
  RunSink* observer_ = nullptr;
  std::function<PageHeader()> page_header_;
  bool previous_run_shown_ = false;
  // The set-up and the traces of the last run drawn on the screen, and of the run before it
  // that had another set-up.
  std::optional<RunSetup> last_setup_;
  std::optional<TraceRecord> last_run_;
  std::optional<TraceRecord> previous_run_;
  AnnotationLayout layout_;
  std::unique_ptr<PageSurface> opened_page_;
  PageSurface* page_ = nullptr;
  std::optional<PaperSurface> paper_;
  std::optional<PrintedGraph> printed_;
  std::vector<std::unique_ptr<GraphDrawing>> drawings_;  // the innermost last

  // What a redraw on the screen was drawn from: the run's store and set-up, and the sizes
  // that the layout and the traces read off the surfaces.
  struct DrawnFrom {
    Store store;
    RunSetup setup;
    std::array<float, 7> sizes;
  };
  static std::array<float, 7> sizes_of(const ScreenSurfaces& screen);
  std::optional<DrawnFrom> shown_;
  std::optional<DrawnFrom> drawing_;  // the outermost redraw under way, none once spoilt
};

}  // namespace tarvik
