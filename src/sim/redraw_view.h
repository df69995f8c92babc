#pragma once
// What watches a redraw: each run as it goes (its set-up, its samples, its outcome and the
// texts it gives) and the prints around their runs. The graphs are drawn this way, so that
// drawing never runs the engine itself.

#include "core/store.h"
#include "sim/run_setup.h"
#include "sim/run_simulation.h"
#include "sim/summary.h"

namespace tarvik {

// What a redraw left: its run's summary and the texts it drew.
struct RedrawRecord {
  RunSummary summary;
  SummaryTexts texts;
};

class RedrawView {
 public:
  virtual ~RedrawView() = default;

  // A redraw's run is about to start from `setup`, `store` as the run reads it. The sink
  // receives its samples; it may end the run early (a cancelled long run).
  virtual RunSink& redraw_started(const Store& store, const RunSetup& setup) = 0;
  // The run is over and its outcome is in `store`: `record` holds what the texts say.
  virtual void redraw_finished(const Store& store, const RunSetup& setup,
                               const RedrawRecord& record) = 0;
  // A redraw would start from `setup`, `store` as it reads it, and its run is known already:
  // the last one started from the same set-up. True when what this view shows is that very
  // redraw still, so that both the run and its drawing are left out; neither redraw_started
  // nor redraw_finished follows then. A view that cannot tell, or that wants every sample
  // of every redraw, says false.
  virtual bool shows_redraw(const Store&, const RunSetup&) { return false; }

  // A print of `graph` is about to run; false when there is no page to print on (nothing
  // runs then). A redraw_started and a redraw_finished follow, then print_finished, which
  // says whether the page was produced.
  virtual bool print_started(PrintedGraph, bool) { return false; }
  virtual bool print_finished() { return false; }
};

}  // namespace tarvik
