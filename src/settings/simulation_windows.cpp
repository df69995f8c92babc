/*
 * Joins the simulation windows to the state they share. Each window sits in a slot whose factory
 * hands it this hub; the plain accessors get the window from its slot, while the existing ones may
 * return null. Redraws and switch-off times are stored here before the edit listener or the
 * topology dialog hears of them.
 */
#include "settings/simulation_windows.h"

#include "settings/bh.h"
#include "settings/ctrl.h"
#include "settings/dina.h"
#include "settings/grafici.h"

namespace tarvik {

// The factories capture this and run later, so the hub must stay at one address. The curve
// editor's factory reads curve_table_ as it stands at that moment.
SimulationWindows::SimulationWindows(Store& store, toolkit::WindowSystem& system,
                                     Printing* printing, UserDialogs* dialogs)
    : store_(store),
      system_(system),
      printing_(printing),
      dialogs_(dialogs),
      long_runs_(!system.headless()),
      grafici_(std::make_unique<toolkit::WindowSlot<Grafici>>(
          [this] { return std::make_unique<Grafici>(*this); })),
      ctrl_(std::make_unique<toolkit::WindowSlot<ctrl>>(
          [this] { return std::make_unique<ctrl>(*this); })),
      dina_(std::make_unique<toolkit::WindowSlot<dina>>(
          [this] { return std::make_unique<dina>(*this); })),
      bh_(std::make_unique<toolkit::WindowSlot<bh>>(
          [this] { return std::make_unique<bh>(*this, curve_table_); })) {}

// Defined here because destroying the slots needs the complete window classes, which the header
// only declares.
SimulationWindows::~SimulationWindows() = default;

Grafici& SimulationWindows::grafici() {
  return grafici_->get();
}
ctrl& SimulationWindows::topology_dialog() {
  return ctrl_->get();
}
dina& SimulationWindows::projectile_window() {
  return dina_->get();
}
bh& SimulationWindows::curve_editor() {
  return bh_->get();
}

Grafici* SimulationWindows::existing_grafici() const {
  return grafici_->existing();
}
void SimulationWindows::note_switch_off_placed(double time_us) {
  placed_switch_off_ = time_us;
  note_design_edit();
  if (ctrl* dialog = existing_topology_dialog()) dialog->show_switch_off(placed_switch_off_);
}

// Unlike placing a time, forgetting it does not tell the edit listener.
void SimulationWindows::forget_switch_off_placed() {
  placed_switch_off_.reset();
  if (ctrl* dialog = existing_topology_dialog()) dialog->show_switch_off(placed_switch_off_);
}

ctrl* SimulationWindows::existing_topology_dialog() const {
  return ctrl_->existing();
}
dina* SimulationWindows::existing_projectile_window() const {
  return dina_->existing();
}
bh* SimulationWindows::existing_curve_editor() const {
  return bh_->existing();
}

// The listener is told last, so it already finds the new count and result.
void SimulationWindows::record_redraw(RedrawResult result) {
  ++redraws_;
  last_redraw_ = shown_on_screen(std::move(last_redraw_), std::move(result));
  note_design_edit();
}

}  // namespace tarvik
