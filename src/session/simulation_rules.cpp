// The simulation window of a session and its redraw, the unit of work of the program: every
// other window redraws by calling it, and it gathers the inputs that live in window fields.
#include <limits>

#include "core/number_text.h"
#include "session/design_session.h"
#include "session/redraw_record.h"
#include "session/run_length.h"
#include "sim/run_checks.h"
#include "sim/run_outcome.h"
#include "sim/topology.h"

namespace tarvik {
namespace {

// A time step that reads 0 (empty, not a number, or zero) is replaced by this text.
constexpr const char* kSmallestTimestep = "0.1";

// Where nobody draws, the samples go nowhere.
class DiscardedSamples : public RunSink {
 public:
  void on_sample(const RunSample&) override {}
  void on_samples(std::span<const RunSample>) override {}
};

// The kept run stands in for the run where its set-up is this one's and the view, if any,
// still shows its redraw; otherwise the run goes ahead, and is kept unless cancelled.
RunResult run_or_reuse(const RunSetup& setup, const Store& store, RedrawView* view,
                       std::optional<KeptRun>* kept, bool& reused) {
  reused = kept && *kept && (*kept)->setup == setup && (!view || view->shows_redraw(store, setup));
  if (reused) return (*kept)->result;
  DiscardedSamples nowhere;
  RunResult run = simulate(setup, view ? view->redraw_started(store, setup) : nowhere);
  if (kept) {
    if (cancelled_by_sink(run.summary)) {
      kept->reset();
    } else {
      *kept = KeptRun{setup, run};
    }
  }
  return run;
}

}  // namespace

// The run's outcome left in `store`, then the result texts, which read that store.
RedrawRecord redraw_record(const RunResult& run, const RunSetup& setup, Store& store,
                           const ParsedInputs& inputs) {
  apply_outcome(store, run.outcome);
  RedrawRecord record;
  record.summary = run.summary;
  record.texts = summary_texts(record.summary, store, inputs.variant != RunVariant::screen,
                               inputs.field_table_missing, inputs.switch_off_hint);
  for (std::string& warning :
       rating_warnings(record.summary, inputs.ratings, setup.topology->has_switch())) {
    record.texts.circuit.push_back({SummaryLineKind::rating_warning, std::move(warning)});
  }
  return record;
}

// One complete run from `store` and the inputs, or the kept one that equals it; `view`, where
// there is one, is told of it as of a redraw unless it still shows it.
RedrawRecord DesignSession::run_redraw(Store& store, const ParsedInputs& inputs, RedrawView* view,
                                       std::optional<KeptRun>* kept, bool lasting) {
  if (!later_.empty()) return gun_redraw(store, inputs, view, lasting);
  const RunSetup setup = run_setup(store, inputs);
  bool reused = false;
  const RunResult run = run_or_reuse(setup, store, view, kept, reused);
  RedrawRecord record = redraw_record(run, setup, store, inputs);
  if (view && !reused) view->redraw_finished(store, setup, record);
  return record;
}

// Selecting the damped circuit from code raises its click only where it was not selected.
void DesignSession::select_circuit(CircuitChoice choice, bool by_user) {
  SimulationForm& form = simulation_window();
  if (!by_user && form.circuit == choice) return;
  form.circuit = choice;
  forget_switch_off_placed();
  if (choice == CircuitChoice::damped) {
    hide(DesignWindow::topology);
    store_.Topology = 0;
  } else {
    show(DesignWindow::topology);
  }
  draw_graph();
}

// The box raises its click whenever its value changes.
void DesignSession::set_projectile_box(bool on) {
  SimulationForm& form = simulation_window();
  if (form.projectile == on) return;
  form.projectile = on;
  if (on) {
    store_.NoProjectile = false;
    show(DesignWindow::projectile);
  } else {
    store_.NoProjectile = true;
    hide(DesignWindow::projectile);
  }
}

// The replacement is a change of its own: its redraw runs nested, before this one's.
void DesignSession::timestep_changed() {
  if (leading_number(simulation_window().texts(simulation_field::kTimestep)) == 0) {
    edit(DesignWindow::simulation, simulation_field::kTimestep, kSmallestTimestep);
  }
  draw_graph();
}

double redraw_steps(std::string_view timestep_text, std::string_view timescale_text) {
  const double typed = leading_number(timestep_text);
  const double timestep = typed == 0 ? leading_number(kSmallestTimestep) : typed;
  return planned_steps(timestep / 1000000, leading_number(timescale_text) / 1000000);
}

std::string steps_text(double steps) {
  if (steps < static_cast<double>(std::numeric_limits<long long>::max())) {
    return std::to_string(static_cast<long long>(steps));
  }
  return shortest_text(steps);
}

// Quit keeps the window and its entries; only the circuit goes back to the damped one.
void DesignSession::simulation_quit() {
  store_.GraphClosed = true;
  select_circuit(CircuitChoice::damped, false);
  hide(DesignWindow::topology);
  hide(DesignWindow::simulation);
}

// The window created afterwards shows the projectile simulation cleared, so it is turned off
// here as well, as clearing the box does.
void DesignSession::simulation_unload() {
  select_circuit(CircuitChoice::damped, false);
  store_.GraphClosed = true;
  hide(DesignWindow::topology);
  hide(DesignWindow::projectile);
  store_.NoProjectile = true;
}

RunInputs DesignSession::run_inputs() {
  // The redraw is the simulation window's, so that window is there before the projectile
  // window, whose creation runs a complete redraw of its own, nested; the closing sequence
  // closes them in the reverse order.
  const SimulationForm& simulation = simulation_window();
  const ProjectileForm& projectile = projectile_window();
  RunInputs inputs;
  inputs.timestep_text = simulation.texts(simulation_field::kTimestep);
  inputs.timescale_text = simulation.texts(simulation_field::kTimescale);
  inputs.static_friction_text = projectile.texts(projectile_field::kFriction);
  inputs.model = projectile.selected;
  missing_field_table_.reset();
  // The switch's rating stands in its dialog, which may not exist yet: then there is none.
  if (arrangement_)
    inputs.switch_rating_text = arrangement_->texts(arrangement_field::kSwitchRating);
  if (coil_) inputs.bank_rating_text = coil_->texts(coil_field::kBankRating);
  if (inputs.model == MagnetizationModel::field_solver) {
    // Without a table that fits the design the graphs show the analytic model, and say so.
    inputs.field_force = field_table_.current(store_, projectile.analytic);
    if (inputs.field_force == nullptr) {
      inputs.model = projectile.analytic;
      inputs.field_table_missing = true;
      missing_field_table_ = field_table_.request(store_, projectile.analytic);
    }
  }
  show_field_table(inputs.field_force != nullptr);
  return inputs;
}

double DesignSession::timescale_us() const {
  const std::string text = simulation_ ? simulation_->texts(simulation_field::kTimescale)
                                       : SimulationForm().texts(simulation_field::kTimescale);
  return parse_inputs(RunInputs{.timescale_text = text}).timescale_us;
}

void DesignSession::draw_graph() {
  draw_graph(redraw_inputs());
}

// A view may leave out a run too long to end in reasonable time; nothing else decides so.
bool DesignSession::run_wanted(const ParsedInputs& inputs) {
  const double steps = planned_steps(inputs.timestep_us / 1000000, inputs.timescale_us / 1000000);
  return steps <= kMostReasonableSteps || !view_.to || view_.to->long_run_wanted(steps);
}

void DesignSession::draw_graph(const ParsedInputs& inputs) {
  projectile_window();
  if (!run_wanted(inputs)) return;
  ParsedInputs screen = inputs;
  screen.variant = RunVariant::screen;
  screen.switch_off_hint = switch_off_hint_ && !placed_switch_off_;
  store_before_redraw_ = store_;
  RedrawRecord record = run_redraw(store_, screen, view_.to, &kept_run_, true);
  const RunSummary summary = record.summary;
  show_run_inductance_note(summary);
  record_redraw(std::move(record), std::nullopt);
  // Once the run is over, so that a refitting redraw is not put off as one asked for inside it.
  fit_auto_axes(summary);
}

// Nobody looks at the picture on screen here, so it carries no hint.
void DesignSession::redraw_again(RedrawView& view) {
  Store store = store_before_redraw_;
  run_redraw(store, redraw_inputs(), &view, nullptr, false);
}

// A print leaves the screen's copy of the graph it printed, texts included, as the earlier
// redraw drew it.
void DesignSession::record_redraw(RedrawRecord record, std::optional<PrintedGraph> printed) {
  ++redraws_;
  if (printed == PrintedGraph::circuit) {
    record.texts.circuit = std::move(last_redraw_.texts.circuit);
    record.texts.header_for_centring = std::move(last_redraw_.texts.header_for_centring);
  } else if (printed == PrintedGraph::projectile) {
    record.texts.projectile = std::move(last_redraw_.texts.projectile);
  }
  last_redraw_ = std::move(record);
  design_edited();
}

// A print is a complete run of its own, drawing the other graph on the screen as it goes.
PrintOutcome DesignSession::print_graph(PrintedGraph graph, bool colour) {
  RunInputs inputs = run_inputs();
  if (!run_wanted(parse_inputs(inputs))) return PrintOutcome::no_page;
  if (!view_.to || !view_.to->print_started(graph, colour)) return PrintOutcome::no_page;
  inputs.variant =
      graph == PrintedGraph::circuit ? RunVariant::print_circuit : RunVariant::print_projectile;
  RedrawRecord record = run_redraw(store_, parse_inputs(inputs), view_.to, nullptr, true);
  const bool printed = view_.to->print_finished();
  record_redraw(std::move(record), graph);
  return printed ? PrintOutcome::printed : PrintOutcome::failed;
}

const char* print_failure_text(PrintedGraph graph) {
  return graph == PrintedGraph::circuit ? "The circuit graph could not be printed."
                                        : "The projectile graph could not be printed.";
}

void DesignSession::cursor_at(double time_us) {
  store_.CursorTime = time_us;
  draw_graph(redraw_inputs());
}

void DesignSession::place_switch_off_at(double time_us) {
  // The switch-off time means something only where the switch can be turned off.
  if (!topology_of(store_.Topology).can_switch_off()) return;
  store_.CursorTime = time_us;
  store_.TimeOff = time_us;
  // For this one redraw the run takes the switch-off values from the cursor samples.
  store_.ManualOff = true;
  // Noted first, so that the redraw already shows the switch-off placed, without the hint.
  note_switch_off_placed(time_us);
  draw_graph();
  store_.ManualOff = false;
}

}  // namespace tarvik
