#pragma once
// What a design session tells whoever shows it (the windows, the command line's outputs):
// each redraw as its run goes, and the moments the design may have changed. A session
// without a view runs every rule and every run all the same and draws nothing.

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

class SessionView {
 public:
  virtual ~SessionView() = default;

  // A redraw's run is about to start from `setup`, `store` as the run reads it. The sink
  // receives its samples; it may end the run early (a cancelled long run).
  virtual RunSink& redraw_started(const Store& store, const RunSetup& setup) = 0;
  // The run is over and its outcome is in `store`: `record` holds what the texts say.
  virtual void redraw_finished(const Store& store, const RunSetup& setup,
                               const RedrawRecord& record) = 0;

  // A print of `graph` is about to run; false when there is no page to print on (nothing
  // runs then). A redraw_started and a redraw_finished follow, then print_finished, which
  // says whether the page was produced.
  virtual bool print_started(PrintedGraph graph, bool colour) = 0;
  virtual bool print_finished() = 0;

  // After every redraw, every B-H cell change, every switch-off placed and every choice that
  // changes the design without a redraw.
  virtual void design_edited() {}
  // A window was shown or hidden by a rule, or discarded by its close box.
  virtual void window_changed(DesignWindow) {}
};

}  // namespace tarvik
