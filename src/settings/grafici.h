#pragma once
// The simulation window "LCR simulation": the circuit graph and the run settings no other
// window owns (time step, timescale, damped or controlled discharge, projectile on or off).
// The session's redraws draw on its graph and on the projectile window's.

#include <QAction>
#include <QGroupBox>
#include <QMenu>

#include "plot/qt/drawing_area.h"
#include "plot/readout.h"
#include "settings/graph_cursor.h"
#include "settings/graph_export.h"
#include "settings/session_window.h"
#include "toolkit/controls.h"

namespace tarvik {

class SimulationWindows;

// The readout lines of both graphs at one cursor time.
struct CursorReadout {
  ReadoutLines circuit;
  ReadoutLines projectile;
};

class Grafici : public SessionWindow {
 public:
  explicit Grafici(SimulationWindows& windows);

  void show_form(const DesignSession& session) override;

  // The session's redraw, as any window's event asks for it.
  void draw_graph();
  void print_graph(bool colour);
  void print_graph_dina(bool colour);

  // What a left click on a graph at `time_us` does: CursorTime := time, one redraw, then the
  // readout drawn on both graphs.
  CursorReadout cursor_readout_at(double time_us);
  // What a click with another button at `time_us` does: the switch-off time placed there for
  // one redraw with ManualOff set.
  // Nothing happens in a topology whose switch cannot turn off.
  void place_switch_off_at(double time_us);

 public:
  QMenu* file;               // "File"
  GraphFileItems exports;    // "Export Graph...", "Export Samples...", "Copy Graph"
  QAction* exit;             // "Quit": hides the window, sets GraphClosed
  QMenu* print;              // "Print"
  QAction* printg;           // "Color Printer"
  QAction* printbw;          // "Black & White Printer"
  QMenu* view;               // "View"
  QAction* previous_run;     // "Previous Run Behind": checked, the graphs show the last run faintly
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
  void on_resize() override;

 private:
  void click(SessionControl control);
};

}  // namespace tarvik
