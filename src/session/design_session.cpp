// The windows of a session: created on first use, hidden, with their load handling run to
// completion before that use goes on (a nested use during the load finds the window there);
// shown and hidden; closed by their close box, after which the next use creates a fresh one
// with its design defaults, except the projectile window and the curve editor, which come back
// with the entries they were closed with. Showing a window activates it; activating the active
// window does nothing.
#include "session/design_session.h"

#include <algorithm>

namespace tarvik {

// The form is made and listed in windows_ before designer_load runs, so windows the load creates
// are listed after it, which decides the order of closing. The reference is good only until
// discard resets the optional.
CoilForm& DesignSession::coil_window() {
  if (!coil_) {
    coil_.emplace();
    created(DesignWindow::designer);
    designer_load();
  }
  return *coil_;
}

ForcingForm& DesignSession::forcing_window() {
  if (!forcing_) {
    forcing_.emplace();
    created(DesignWindow::forcing);
  }
  return *forcing_;
}

SimulationForm& DesignSession::simulation_window() {
  if (!simulation_) {
    simulation_.emplace();
    created(DesignWindow::simulation);
  }
  return *simulation_;
}

SwitchArrangementForm& DesignSession::arrangement_window() {
  if (!arrangement_) {
    // The remembered switch-off belongs to the session, so it outlives a closed dialog and reaches
    // the next one.
    arrangement_.emplace(placed_switch_off_);
    created(DesignWindow::topology);
  }
  return *arrangement_;
}

ProjectileForm& DesignSession::projectile_window() {
  if (!projectile_) {
    projectile_.emplace(kept_projectile_.value_or(ProjectileForm{}));
    created(DesignWindow::projectile);
    // Entries kept from an earlier closing thus pass through the same rule as after an edit or an
    // activation.
    GetProjectileParameters();
  }
  return *projectile_;
}

// The cells are written without converting: the store already holds their conversion.
CurveForm& DesignSession::curve_window() {
  if (!curve_) {
    curve_.emplace(CurveForm{kept_curve_});
    created(DesignWindow::curve_editor);
  }
  return *curve_;
}

void DesignSession::use(DesignWindow window) {
  // Called for its side effect: getting the flag creates the window, and the flag itself is left
  // alone.
  shown_flag(window);
}

bool DesignSession::exists(DesignWindow window) const {
  return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

bool DesignSession::shown(DesignWindow window) const {
  switch (window) {
    case DesignWindow::designer:
      return coil_ && coil_->shown;
    case DesignWindow::forcing:
      return forcing_ && forcing_->shown;
    case DesignWindow::simulation:
      return simulation_ && simulation_->shown;
    case DesignWindow::topology:
      return arrangement_ && arrangement_->shown;
    case DesignWindow::projectile:
      return projectile_ && projectile_->shown;
    case DesignWindow::curve_editor:
      return curve_ && curve_->shown;
  }
  return false;
}

// Uses the creating accessors, so asking for the flag of a missing window creates it and runs its
// load. Code that must not create one asks `exists` or `shown`.
bool& DesignSession::shown_flag(DesignWindow window) {
  switch (window) {
    case DesignWindow::designer:
      return coil_window().shown;
    case DesignWindow::forcing:
      return forcing_window().shown;
    case DesignWindow::simulation:
      return simulation_window().shown;
    case DesignWindow::topology:
      return arrangement_window().shown;
    case DesignWindow::projectile:
      return projectile_window().shown;
    case DesignWindow::curve_editor:
      break;
  }
  return curve_window().shown;
}

const std::string* DesignSession::text(DesignWindow window, int number) const {
  const auto in = [number](const auto& form) -> const std::string* {
    using Form = std::decay_t<decltype(*form)>;
    // The emptiness test has to come first, as the return dereferences the form. The pointer given
    // ends with the window.
    if (!form || number < 1 || number > Form::kFields) return nullptr;
    return &form->texts(number);
  };
  switch (window) {
    case DesignWindow::designer:
      return in(coil_);
    case DesignWindow::forcing:
      return in(forcing_);
    case DesignWindow::simulation:
      return in(simulation_);
    case DesignWindow::topology:
      return in(arrangement_);
    case DesignWindow::projectile:
      return in(projectile_);
    case DesignWindow::curve_editor:
      break;
  }
  return nullptr;
}

void DesignSession::show(DesignWindow window) {
  // Set before the view and the activation rule run, so both find the window shown.
  shown_flag(window) = true;
  changed(window);
  activate(window);
}

void DesignSession::hide(DesignWindow window) {
  // A window that does not exist yet is created by this and stays hidden.
  shown_flag(window) = false;
  // Without the reset, the next show would take the window for active and skip its activation
  // rule.
  if (active_ == window) active_.reset();
  changed(window);
}

void DesignSession::activate(DesignWindow window) {
  if (active_ == window) return;
  // Set before the rule runs, so that a nested activation of the same window returns at once
  // instead of running it again.
  active_ = window;
  on_activate(window);
}

void DesignSession::on_activate(DesignWindow window) {
  switch (window) {
    case DesignWindow::designer:
      designer_activate();
      break;
    case DesignWindow::simulation:
      draw_graph();
      break;
    case DesignWindow::topology:
      GetParameters();
      break;
    case DesignWindow::projectile:
      GetProjectileParameters();
      break;
    case DesignWindow::forcing:
    case DesignWindow::curve_editor:
      break;
  }
}

void DesignSession::close(DesignWindow window) {
  // Checked first because shown_flag would create a missing window only to close it.
  if (!exists(window)) return;
  shown_flag(window) = false;
  // Has to precede discard, which destroys the form: the curve editor's unload, for one, copies
  // its cells out of it.
  on_unload(window);
  discard(window);
}

void DesignSession::on_unload(DesignWindow window) {
  switch (window) {
    case DesignWindow::simulation:
      simulation_unload();
      break;
    case DesignWindow::projectile:
      projectile_unload();
      break;
    case DesignWindow::curve_editor:
      kept_curve_ = curve_->cells;
      break;
    case DesignWindow::designer:
    case DesignWindow::forcing:
    case DesignWindow::topology:
      break;
  }
}

void DesignSession::discard(DesignWindow window) {
  if (active_ == window) active_.reset();
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
  switch (window) {
    case DesignWindow::designer:
      coil_.reset();
      break;
    case DesignWindow::forcing:
      forcing_.reset();
      break;
    case DesignWindow::simulation:
      simulation_.reset();
      break;
    case DesignWindow::topology:
      arrangement_.reset();
      break;
    case DesignWindow::projectile:
      projectile_.reset();
      break;
    case DesignWindow::curve_editor:
      curve_.reset();
      break;
  }
  // Told last, when the window is gone from windows_ and its optional is empty, so the view sees
  // the final state.
  changed(window);
}

// A window's unload may close others or create new ones, so the most recent of those still
// there is looked up anew each time; the bound stops windows that keep recreating each other.
void DesignSession::close_every_other_window() {
  constexpr int kMostClosings = 64;
  for (int closed = 0; closed < kMostClosings; ++closed) {
    // Searches from the newest window back. With designer, simulation and projectile listed, the
    // projectile window closes first, then the simulation window, unless an unload adds another.
    const auto last = std::find_if(windows_.rbegin(), windows_.rend(),
                                   [](DesignWindow w) { return w != DesignWindow::designer; });
    if (last == windows_.rend()) return;
    close(*last);
  }
}

void DesignSession::changed(DesignWindow window) {
  // There is no view in a copied session, which runs the same rules without telling anyone.
  if (view_.to) view_.to->window_changed(window);
}

void DesignSession::design_edited() {
  if (view_.to) view_.to->design_edited();
}

void DesignSession::start() {
  show(DesignWindow::designer);
}

void DesignSession::edit(DesignWindow window, int number, std::string_view text) {
  // Tells whether the text changed: "5" over "5" gives false and sets off no rule, "6" over "5"
  // gives true. The field is written before the rule runs, so the rule reads the new text.
  const auto write = [&](std::string& field) {
    if (field == text) return false;
    field = text;
    return true;
  };
  switch (window) {
    case DesignWindow::designer:
      if (write(coil_window().texts(number))) coil_field_changed(number);
      break;
    case DesignWindow::forcing:
      if (write(forcing_window().texts(number))) forcing_field_changed(number);
      break;
    case DesignWindow::simulation:
      if (!write(simulation_window().texts(number))) break;
      if (number == simulation_field::kTimestep) {
        timestep_changed();
      } else {
        draw_graph();
      }
      break;
    // `write` stands first in the condition, so the switch-off text is stored even though
    // GetParameters does not run for it.
    case DesignWindow::topology:
      // The switch-off field acts when its editing ends, not on each change.
      if (write(arrangement_window().texts(number)) && number != arrangement_field::kSwitchOff)
        GetParameters();
      break;
    case DesignWindow::projectile:
      if (write(projectile_window().texts(number))) GetProjectileParameters();
      break;
    // The cells have edit_curve_cell, so a text sent here is ignored.
    case DesignWindow::curve_editor:
      break;
  }
}

// The measured-values and auto boxes flip before their rule runs, so the rule sees the new state.
// The `true` given with the option buttons marks the click as the user's.
void DesignSession::click(SessionControl control) {
  switch (control) {
    case SessionControl::measured_values:
      coil_window().measured_values = !coil_window().measured_values;
      measured_values_clicked();
      break;
    case SessionControl::show_graph:
      select_graph(GraphChoice::shown, true);
      break;
    case SessionControl::hide_graph:
      select_graph(GraphChoice::hidden, true);
      break;
    case SessionControl::coil_caption:
      Calculate();
      break;
    case SessionControl::damped_circuit:
      select_circuit(CircuitChoice::damped, true);
      break;
    case SessionControl::controlled_circuit:
      select_circuit(CircuitChoice::controlled, true);
      break;
    case SessionControl::projectile:
      // This call takes the wanted state, hence the negation of the present one.
      set_projectile_box(!simulation_window().projectile);
      break;
    case SessionControl::quit_simulation:
      simulation_quit();
      break;
    case SessionControl::auto_force:
      projectile_window().auto_force = !projectile_window().auto_force;
      GetProjectileParameters();
      break;
    case SessionControl::auto_speed:
      projectile_window().auto_speed = !projectile_window().auto_speed;
      GetProjectileParameters();
      break;
    case SessionControl::quit_projectile:
      set_projectile_box(false);
      // Set after the box's rule, so it ends up true whatever that rule wrote.
      store_.NoProjectile = true;
      break;
    case SessionControl::curve_ok:
      // Only hides: the editor keeps its cells, whereas closing it would discard the form and save
      // them to kept_curve_.
      hide(DesignWindow::curve_editor);
      break;
  }
}

void DesignSession::resized(DesignWindow window) {
  // One draw_graph serves both windows; a resize of the others redraws nothing.
  if (window == DesignWindow::simulation || window == DesignWindow::projectile) draw_graph();
}

}  // namespace tarvik
