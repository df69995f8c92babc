#pragma once
// The simulation window "LCR simulation": the circuit graph and the run settings no other
// window owns (time step, timescale, damped or controlled discharge, projectile on or off).
// It owns the redraw draw_graph, the unit of work of the program: every other window redraws
// by calling it, and it gathers the inputs that live in window fields and both graphs'
// drawing areas for it.

#include <QAction>
#include <QGroupBox>
#include <QMenu>

#include "plot/graph.h"
#include "plot/qt/drawing_area.h"
#include "plot/readout.h"
#include "settings/graph_cursor.h"
#include "settings/graph_export.h"
#include "sim/run_simulation.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace tarvik {

class SimulationWindows;

// The readout lines of both graphs at one cursor time.
struct CursorReadout {
  ReadoutLines circuit;
  ReadoutLines projectile;
};

class Grafici : public toolkit::Window {
 public:
  explicit Grafici(SimulationWindows& windows);

  void draw_graph();
  // The redraw with inputs already parsed, for a caller that needs them too.
  void draw_graph(const ParsedInputs& inputs);
  void print_graph(bool colour);
  void print_graph_dina(bool colour);

  // What a left click on a graph at `time_us` does: CursorTime := time, one redraw, then the
  // readout drawn on both graphs.
  CursorReadout cursor_readout_at(double time_us);
  // The last redraw once more with `graph` drawn on `target` and its samples sent to
  // `samples`, from the store as that redraw found it; the screen and the store are left as
  // they are (an exported picture, exported samples).
  void draw_again_on(CursorGraph graph, DrawingSurface& target, RunSink* samples = nullptr);
  // What a click with another button at `time_us` does: the switch-off time placed there for
  // one redraw with ManualOff set.
  // Nothing happens in a topology whose switch cannot turn off.
  void place_switch_off_at(double time_us);

  // The inputs the run reads straight from window fields, as typed and parsed.
  RunInputs run_inputs();
  ParsedInputs parsed_inputs() { return parse_inputs(run_inputs()); }
  // The timescale alone, read without creating the projectile window.
  double timescale_us() const;

 private:
  SimulationWindows& windows_;

 public:
  QMenu* file;               // "File"
  GraphFileItems exports;    // "Export Graph...", "Export Samples...", "Copy Graph"
  QAction* exit;             // "Quit": hides the window, sets GraphClosed
  QMenu* print;              // "Print"
  QAction* printg;           // "Color Printer"
  QAction* printbw;          // "Black & White Printer"
  DrawingArea* Picture1;     // the circuit graph: current and voltage against time
  QGroupBox* Frame1;         // "RCL simulation settings"
  toolkit::Label Label1;     // "Timestep"
  toolkit::TextField Text1;  // time step, us; a value reading 0 becomes 0.1
  toolkit::Label Label2;     // "us", unit of Text1
  toolkit::Label Label3;     // "Timescale"
  toolkit::TextField Text2;  // simulated time span, us
  toolkit::Label Label4;     // "us", unit of Text2

 private:
  toolkit::OptionGroup group_;

 public:
  toolkit::OptionButton Option1;  // "Damped RCL": Topology 0; selected at start
  toolkit::OptionButton Option2;  // "Controlled RCL": shows the topology dialog
  toolkit::CheckBox Check1;       // "Projectile simulation": shows the projectile window

 protected:
  void on_activate() override;
  void on_resize() override;
  void on_unload() override;

 private:
  using PrintCommand = RedrawResult (*)(Store&, const RunInputs&, PageSurface&, DrawingSurface&,
                                        bool, float, RunSink*);
  void print_page(PrintCommand print_command, DrawingSurface& screen, bool colour,
                  const char* failure);
  bool redraw_put_off();
  void timestep_changed();
  void projectile_clicked();
  void quit();

  bool redraw_owed_ = false;
};

}  // namespace tarvik
