#pragma once
// A design session: the program's windows as plain values, without any widget. It holds the
// texts and choices of every window that exists, the shared store, what the events keep
// between edits, and the rules that each event runs. Each user action is one call, which runs
// exactly the chain of recalculations, nested edits and redraws that the action raises in the
// desktop program: a text written into a field raises its change only when the text really
// changes, at once and nested; selecting an option from code raises its click; creating a
// window runs its load; showing one activates it.
//
// The session is copyable: a copy is the same program at the same state, with no view, so a
// sweep point or an optimiser's trial starts from the base state bit for bit. Views (the
// windows, the command line's outputs) watch it through SessionView and send it the user's
// actions; it never reaches into them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/design.h"
#include "core/store.h"
#include "field/field_table_state.h"
#include "session/forms.h"
#include "session/later_stage.h"
#include "session/session_view.h"
#include "sim/gun.h"
#include "sim/run_setup.h"
#include "sim/run_simulation.h"

namespace tarvik {

// The controls whose click is an action of its own (the text fields, the arrangements and
// the models have calls of their own).
enum class SessionControl {
  measured_values,     // designer "Use measured ..." box: toggles
  show_graph,          // designer "Show"
  hide_graph,          // designer "Hidden"
  coil_caption,        // a caption of the designer that recalculates when clicked
  damped_circuit,      // simulation "Damped RCL"
  controlled_circuit,  // simulation "Controlled RCL": shows the switch arrangement
  projectile,          // simulation "Projectile simulation" box: toggles
  quit_simulation,     // the simulation window's File > Quit
  auto_force,          // projectile "Auto" beside the force maximum: toggles
  auto_speed,          // projectile "Auto" beside the speed maximum: toggles
  quit_projectile,     // the projectile window's File > Quit
  curve_ok,            // the curve editor's "OK"
};

enum class CurveColumn { h, b };

// The last screen redraw's run, kept for the next redraw: one from an equal set-up takes its
// results instead of running again (the same by construction), so that activating a window
// does not start a long simulation anew. A cancelled run is not kept.
struct KeptRun {
  RunSetup setup;
  RunResult result;
};

// How a print command ended: printed, not run for want of a page (the user cancelled), or run
// onto a page that could not be produced.
enum class PrintOutcome { printed, no_page, failed };
// What the user is told when a print of `graph` failed.
const char* print_failure_text(PrintedGraph graph);

class DesignSession {
 public:
  void set_view(SessionView* view) { view_.to = view; }
  // Only a screen that someone looks at says where a click places a switch-off.
  void set_switch_off_hint(bool shown) { switch_off_hint_ = shown; }

  // The program's start: the designer created (its load sequence) and shown.
  void start();

  // --- The user's actions.
  // The whole text written into field N of `window` (the curve editor's cells excepted).
  void edit(DesignWindow window, int number, std::string_view text);
  void edit_curve_cell(int point, CurveColumn column, std::string_view text);
  void click(SessionControl control);
  // The switch arrangement's option `number`, 1 to 5.
  void click_arrangement(int number);
  // The projectile window's model button; none is not a button.
  void click_model(MagnetizationModel model);
  // Any use of a window: it is created if it does not exist yet, its load run.
  void use(DesignWindow window);
  // The window becomes the active one (its Activate event unless it already is).
  void activate(DesignWindow window);
  // A window that is none of the design's (the About box) became the active one, so that
  // the next activation of any design window is a new one.
  void activate_other() { active_.reset(); }
  // The window shown, created first if need be, and activated; hidden, it is no longer the
  // active one. Only rules show and hide the windows the user sees; a test may do so too.
  void show(DesignWindow window);
  void hide(DesignWindow window);
  // The close box: the window's unload, then it is discarded.
  void close(DesignWindow window);
  // The closing of the designer, which ends the program: every other window closed, the most
  // recent first.
  void close_every_other_window();
  // A graph window was resized: its graph is redrawn.
  void resized(DesignWindow window);
  // A click with another button than the left one on a graph at `time_us`.
  void place_switch_off_at(double time_us);
  // Editing of the switch arrangement's "Switch-off at" field ended with `text` in it.
  void type_switch_off(std::string_view text);
  // A left click on a graph at `time_us`: CursorTime := time, one redraw.
  void cursor_at(double time_us);
  // A print command.
  PrintOutcome print_graph(PrintedGraph graph, bool colour);

  // The designer's one recalculation, and the simulation window's redraw.
  void Calculate();
  void draw_graph();
  // A design file's values the last run took go into the store as the forcing dialog's rule
  // left them; the graphs are redrawn only when the store changed.
  void restore_run_values(std::optional<double> resistance_ohm,
                          std::optional<double> inductance_uh);

  // The last screen redraw once more, from the store it started with and the fields as they
  // stand, told to `view` as a redraw is (an exported picture, exported samples); the session
  // itself does not change.
  void redraw_again(RedrawView& view);

  // --- A gun's stages: 1 to kMaxStages, numbered from 1; stage 1 is this session's own.
  std::size_t stage_count() const { return later_.size() + 1; }
  // Stages that did not exist are copies of stage 1, texts and remembered switch-off, each
  // placed after the one before with a gap between their windings; one redraw follows a change.
  void set_stage_count(std::size_t count);
  // The text of a stage key of stage 2 or later, as its field's edit, then one redraw.
  void edit_stage(std::size_t stage, std::string_view key, std::string_view text);
  // The stage the designer, the topology dialog and the circuit graph show.
  void show_stage(std::size_t stage);
  std::size_t shown_stage() const { return shown_stage_; }
  // The session of stage K: its forms and its store; stage 1's is this one.
  const DesignSession& stage_session(std::size_t stage) const;
  const DesignSession& shown_session() const { return stage_session(shown_stage_); }
  const LaterStage& later_stage(std::size_t stage) const { return later_[stage - 2]; }
  // Stage K's trigger as it closes the switch: the text set, or its default.
  std::string stage_trigger_text(std::size_t stage) const;
  // The last lasting redraw's gun, with 2 or more stages.
  const std::optional<GunResult>& last_gun() const { return last_gun_; }
  // Receives every stage's samples of the lasting redraws with 2 or more stages.
  void set_gun_observer(GunSink* observer) { gun_observer_.to = observer; }

  // --- The field solver's table.
  FieldTableState& field_table() { return field_table_; }
  const FieldTableState& field_table() const { return field_table_; }
  // Where the field solver is chosen: computes the table of the design in this thread, or
  // takes it from the cache, and redraws from it. Empty on success or where the field solver
  // is not chosen, otherwise why there is no table.
  std::string compute_field_table();
  // A computation elsewhere begins: what it computes, and the window says so meanwhile.
  FieldTableState::Request begin_field_table_computation();
  // It ended: its table is kept unless it was cancelled, and the graphs are redrawn. Empty
  // when it gave a table or was cancelled, otherwise why there is no table.
  std::string end_field_table_computation(const FieldTableState::Request& request,
                                          FieldOutcome outcome, bool cancelled);
  bool computing_field_table() const { return computing_field_table_; }
  // What the table of the design as it stands takes, where the field solver is chosen.
  std::optional<FieldTableState::Request> field_table_request() const;
  // A field table's failure, with its likely cause where the design shows one.
  std::string field_failure_text(std::string failure) const;
  // The table the last redraw wanted and did not have, with the field solver chosen: what a
  // sweep computes for its points.
  const std::optional<FieldTableState::Request>& missing_field_table() const {
    return missing_field_table_;
  }

  // --- The state.
  Store& store() { return store_; }
  const Store& store() const { return store_; }
  // The store as the last screen redraw found it: with the fields, which every edit redraws
  // after, it draws that redraw once more.
  const Store& store_before_redraw() const { return store_before_redraw_; }
  // The inputs a redraw now takes from the fields, parsed.
  ParsedInputs redraw_inputs() { return parse_inputs(run_inputs()); }
  // The same inputs as typed.
  RunInputs run_inputs();
  // The timescale alone, without creating a window.
  double timescale_us() const;

  const std::optional<CoilForm>& coil() const { return coil_; }
  const std::optional<ForcingForm>& forcing() const { return forcing_; }
  const std::optional<SimulationForm>& simulation() const { return simulation_; }
  const std::optional<SwitchArrangementForm>& switch_arrangement() const { return arrangement_; }
  const std::optional<ProjectileForm>& projectile() const { return projectile_; }
  const std::optional<CurveForm>& curve() const { return curve_; }
  // The curve editor's cells as it was closed; the next editor starts from them.
  const CurveTexts& kept_curve() const { return kept_curve_; }

  bool exists(DesignWindow window) const;
  // Those that exist, the first created first.
  const std::vector<DesignWindow>& windows() const { return windows_; }
  bool shown(DesignWindow window) const;
  std::optional<DesignWindow> active_window() const { return active_; }
  // The text of field N of `window`; none when the window does not exist.
  const std::string* text(DesignWindow window, int number) const;

  // Complete redraws since start, and what the last one left on the screen (a print leaves
  // the screen's copy of the graph it printed as it was).
  long redraws() const { return redraws_; }
  long calculations() const { return calculations_; }
  const RedrawRecord& last_redraw() const { return last_redraw_; }
  // The switch-off time last placed by hand, until the next choice of topology.
  std::optional<double> placed_switch_off() const { return placed_switch_off_; }

 private:
  // Windows, created on first use with their load run to completion.
  CoilForm& coil_window();
  ForcingForm& forcing_window();
  SimulationForm& simulation_window();
  SwitchArrangementForm& arrangement_window();
  ProjectileForm& projectile_window();
  CurveForm& curve_window();
  bool& shown_flag(DesignWindow window);
  void created(DesignWindow window) { windows_.push_back(window); }
  void on_activate(DesignWindow window);
  void on_unload(DesignWindow window);
  void discard(DesignWindow window);
  void changed(DesignWindow window);
  void design_edited();

  // The designer and the forcing dialog.
  void designer_load();
  void designer_activate();
  void coil_field_changed(int number);
  void measured_values_clicked();
  void show_forced_notes();
  void show_run_inductance_note(const RunSummary& summary);
  void select_graph(GraphChoice choice, bool by_user);
  void forcing_field_changed(int number);

  // The simulation window.
  void select_circuit(CircuitChoice choice, bool by_user);
  void set_projectile_box(bool on);
  void timestep_changed();
  void simulation_quit();
  void simulation_unload();
  bool run_wanted(const ParsedInputs& inputs);
  void draw_graph(const ParsedInputs& inputs);
  void record_redraw(RedrawRecord record, std::optional<PrintedGraph> printed);
  // One run of the design from `store`, a gun's where there are later stages; `lasting` where
  // the session keeps what it leaves.
  RedrawRecord run_redraw(Store& store, const ParsedInputs& inputs, RedrawView* view,
                          std::optional<KeptRun>* kept, bool lasting);
  RedrawRecord gun_redraw(Store& store, const ParsedInputs& inputs, RedrawView* view, bool lasting);
  GunSetup gun_setup(const Store& store, const ParsedInputs& inputs);

  // The switch arrangement.
  void arrangement_clicked(int number);
  void GetParameters();
  void note_switch_off_placed(double time_us);
  void forget_switch_off_placed();

  // The projectile window.
  void select_model(MagnetizationModel model, bool by_user);
  void model_clicked(MagnetizationModel model);
  void set_model_parameters_editable(bool editable);
  void GetProjectileParameters();
  void fit_auto_axes(const RunSummary& summary);
  void show_field_table(bool in_use);
  void projectile_unload();

  // The curve editor.
  void ConvertCurve();

  // The watchers are the one thing a copy does not take: a copy runs without them.
  template <class Watcher>
  struct Detached {
    Watcher* to = nullptr;
    Detached() = default;
    Detached(const Detached&) {}
    Detached& operator=(const Detached&) { return *this; }
  };

  Store store_;
  Store store_before_redraw_;
  std::optional<CoilForm> coil_;
  std::optional<ForcingForm> forcing_;
  std::optional<SimulationForm> simulation_;
  std::optional<SwitchArrangementForm> arrangement_;
  std::optional<ProjectileForm> projectile_;
  std::optional<CurveForm> curve_;
  CurveTexts kept_curve_ = empty_curve_texts();
  // The projectile window's entries as its close box left them; the next window starts there.
  std::optional<ProjectileForm> kept_projectile_;
  std::vector<DesignWindow> windows_;  // those that exist, the first created first
  std::optional<DesignWindow> active_;
  std::optional<double> placed_switch_off_;
  FieldTableState field_table_;
  std::optional<FieldTableState::Request> missing_field_table_;
  bool computing_field_table_ = false;
  bool fitting_axes_ = false;  // the fitted maxima are being written and redrawn
  bool switch_off_hint_ = false;
  long redraws_ = 0;
  long calculations_ = 0;
  RedrawRecord last_redraw_;
  std::optional<KeptRun> kept_run_;
  Detached<SessionView> view_;
  std::vector<LaterStage> later_;
  std::size_t shown_stage_ = 1;
  std::optional<GunResult> last_gun_;
  Detached<GunSink> gun_observer_;
};

}  // namespace tarvik
