#pragma once
// The simulation windows: the simulation window, the topology dialog, the projectile window
// and the B-H curve editor, each created on first use, hidden. They reach one another and the
// shared store through this hub, never by passing data in calls.

#include <functional>
#include <memory>
#include <optional>

#include "core/store.h"
#include "field/field_table_state.h"
#include "plot/graph.h"
#include "plot/printing.h"
#include "settings/curve_table.h"
#include "settings/long_runs.h"
#include "toolkit/user_dialogs.h"
#include "toolkit/window.h"
#include "toolkit/window_slot.h"

namespace tarvik {

class Grafici;
class ctrl;
class dina;
class bh;

class SimulationWindows {
 public:
  // `dialogs`: none where nobody can be asked (the command line).
  SimulationWindows(Store& store, toolkit::WindowSystem& system, Printing* printing,
                    UserDialogs* dialogs = nullptr);
  ~SimulationWindows();
  SimulationWindows(const SimulationWindows&) = delete;
  SimulationWindows& operator=(const SimulationWindows&) = delete;

  Store& store() const { return store_; }
  toolkit::WindowSystem& system() const { return system_; }
  Printing* printing() const { return printing_; }
  UserDialogs* dialogs() const { return dialogs_; }

  Grafici& grafici();
  ctrl& topology_dialog();
  dina& projectile_window();
  bh& curve_editor();
  Grafici* existing_grafici() const;
  ctrl* existing_topology_dialog() const;
  dina* existing_projectile_window() const;
  bh* existing_curve_editor() const;

  // The store as the last redraw found it. With the windows' fields, which have not changed
  // since (every edit of one redraws), it draws that redraw once more, exactly.
  void keep_store_before_redraw() { store_before_redraw_ = store_; }
  const Store& store_before_redraw() const { return store_before_redraw_; }

  // Complete redraws since start, and what the screen shows after the last one: its run's
  // summary, and per graph the texts drawn there last (a print does not touch the screen's
  // copy of the graph it printed).
  long redraws() const { return redraws_; }
  const RedrawResult& last_redraw() const { return last_redraw_; }
  void record_redraw(RedrawResult result);

  // The runs that take long: their progress, their cancel and what they let happen meanwhile.
  LongRuns& long_runs() { return long_runs_; }

  // Receives every sample of every run, as the traces do (the command line's --samples).
  void set_sample_observer(RunSink* observer) { sample_observer_ = observer; }
  RunSink* sample_observer() const { return sample_observer_; }

  // The B-H curve editor's table as it was closed; the next editor starts from it.
  void keep_curve_table(CurveTable table) { curve_table_ = std::move(table); }
  const CurveTable& kept_curve_table() const { return curve_table_; }

  // The switch-off time last placed by hand (a click with another button than the left one
  // on a graph), until the next choice of topology.
  // The topology dialog's field shows the time placed, or nothing.
  void note_switch_off_placed(double time_us);
  void forget_switch_off_placed();
  std::optional<double> placed_switch_off() const { return placed_switch_off_; }

  // Told after every redraw, every B-H cell change and every switch-off placed: the moments
  // at which the design a user has typed may have changed.
  void set_edit_listener(std::function<void()> listener) { edit_listener_ = std::move(listener); }
  void note_design_edit() {
    if (edit_listener_) edit_listener_();
  }

  // The field solver's table of the session.
  FieldTableState& field_table() { return field_table_; }

 private:
  Store& store_;
  toolkit::WindowSystem& system_;
  Printing* printing_;
  UserDialogs* dialogs_;
  std::function<void()> edit_listener_;
  Store store_before_redraw_;
  long redraws_ = 0;
  RedrawResult last_redraw_;
  RunSink* sample_observer_ = nullptr;
  LongRuns long_runs_;
  CurveTable curve_table_;
  std::optional<double> placed_switch_off_;
  FieldTableState field_table_;
  std::unique_ptr<toolkit::WindowSlot<Grafici>> grafici_;
  std::unique_ptr<toolkit::WindowSlot<ctrl>> ctrl_;
  std::unique_ptr<toolkit::WindowSlot<dina>> dina_;
  std::unique_ptr<toolkit::WindowSlot<bh>> bh_;
};

}  // namespace tarvik
