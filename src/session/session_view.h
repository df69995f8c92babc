#pragma once
// What a design session tells whoever shows it (the windows, the command line's outputs):
// each redraw as its run goes, and the moments the design may have changed. A session
// without a view runs every rule and every run all the same and draws nothing.

#include "core/design.h"
#include "sim/redraw_view.h"

namespace tarvik {

class SessionView : public RedrawView {
 public:
  // After every redraw, every B-H cell change, every switch-off placed and every choice that
  // changes the design without a redraw.
  virtual void design_edited() {}
  // A window was shown or hidden by a rule, or discarded by its close box.
  virtual void window_changed(DesignWindow) {}
  // A redraw of `steps` steps, more than a run ends with in reasonable time, is about to run:
  // false leaves it out, and the graphs show the redraw before.
  virtual bool long_run_wanted(double) { return true; }
};

}  // namespace tarvik
