#include "settings/simulation_windows.h"

#include <QMetaObject>
#include <span>

#include "session/run_length.h"

#include "plot/qt/picture_export.h"
#include "settings/bh.h"
#include "settings/ctrl.h"
#include "settings/dina.h"
#include "settings/grafici.h"
#include "toolkit/screen_fit.h"

namespace tarvik {
namespace {

constexpr std::array kAllWindows{DesignWindow::designer,   DesignWindow::forcing,
                                 DesignWindow::simulation, DesignWindow::topology,
                                 DesignWindow::projectile, DesignWindow::curve_editor};

// What a window new on the screen keeps clear of, the first the most: the two graphs, so that
// they can be seen together, then the designer they follow, then the dialogs. A graph keeps
// clear of no dialog: a dialog comes and goes, and a graph placed around one stays there.
constexpr std::array kKeptClear{DesignWindow::simulation, DesignWindow::projectile,
                                DesignWindow::designer,   DesignWindow::topology,
                                DesignWindow::forcing,    DesignWindow::curve_editor};
constexpr std::size_t kKeptClearByGraphs = 3;

bool is_graph(std::optional<DesignWindow> kind) {
  return kind == DesignWindow::simulation || kind == DesignWindow::projectile;
}

}  // namespace

SimulationWindows::SimulationWindows(DesignSession& session, toolkit::WindowSystem& system,
                                     Printing* printing, UserDialogs* dialogs)
    : session_(session),
      system_(system),
      printing_(printing),
      dialogs_(dialogs),
      long_runs_(!system.headless()),
      // The windows exist by the time a redraw starts: the session made their forms first.
      screen_(
          [this] {
            Grafici& simulation = *grafici_->existing();
            return ScreenSurfaces{simulation.Picture1->surface(),
                                  dina_->existing()->Picture1->surface(),
                                  static_cast<float>(simulation.outer_width())};
          },
          printing),
      grafici_(std::make_unique<toolkit::WindowSlot<Grafici>>(
          [this] { return std::make_unique<Grafici>(*this); })),
      ctrl_(std::make_unique<toolkit::WindowSlot<ctrl>>(
          [this] { return std::make_unique<ctrl>(*this); })),
      dina_(std::make_unique<toolkit::WindowSlot<dina>>(
          [this] { return std::make_unique<dina>(*this); })),
      bh_(std::make_unique<toolkit::WindowSlot<bh>>(
          [this] { return std::make_unique<bh>(*this); })) {
  add_windows(DesignWindow::simulation, session_window_slot(*grafici_));
  add_windows(DesignWindow::topology, session_window_slot(*ctrl_));
  add_windows(DesignWindow::projectile, session_window_slot(*dina_));
  add_windows(DesignWindow::curve_editor, session_window_slot(*bh_));
  session_.set_view(this);
  // Only a screen that someone looks at says how to place a switch-off.
  session_.set_switch_off_hint(!system.headless());
}

SimulationWindows::~SimulationWindows() {
  session_.set_view(nullptr);
}

void SimulationWindows::add_windows(DesignWindow kind, SessionWindowSlot windows) {
  slot(kind) = std::move(windows);
}

SessionWindowSlot& SimulationWindows::slot(DesignWindow kind) {
  return slots_[static_cast<std::size_t>(kind)];
}

void SimulationWindows::act(const std::function<void(DesignSession&)>& action) {
  action(session_);
  mirror();
  place();
}

// The copy keeps this session's view: a session's assignment leaves its view as it is.
void SimulationWindows::adopt(DesignSession session) {
  act([&session](DesignSession& own) { own = std::move(session); });
  session_.redraw_again(*this);
  design_edited();
}

// The session's own order of creation is the windows' too. Showing a form writes widgets
// only, so nothing here calls back into the session. A graph window made or discarded takes
// its picture with it.
void SimulationWindows::mirror() {
  const std::vector<DesignWindow> existing = session_.windows();
  for (const DesignWindow kind : existing) {
    SessionWindowSlot& windows = slot(kind);
    if (windows.make && !windows.existing()) {
      windows.make();
      if (is_graph(kind)) screen_.drawn_over();
    }
  }
  for (const DesignWindow kind : kAllWindows) {
    SessionWindowSlot& windows = slot(kind);
    if (!windows.existing) continue;
    SessionWindow* window = windows.existing();
    if (!window) continue;
    if (session_.exists(kind)) {
      window->show_form(session_);
    } else {
      windows.discard();
      if (is_graph(kind)) screen_.drawn_over();
    }
  }
}

// Putting a graph window on the screen resizes it, which redraws nested, as a window shown
// by code is resized before it is activated; so each window is looked up afresh. The window
// system's active window is the session's, unless one outside the design is.
void SimulationWindows::place() {
  for (const DesignWindow kind : kAllWindows) {
    SessionWindowSlot& windows = slot(kind);
    if (!windows.existing) continue;
    SessionWindow* window = windows.existing();
    if (!window) continue;
    const bool shown = session_.shown(kind);
    if (shown == window->is_shown()) continue;
    if (shown) {
      if (!window->was_on_screen() && !system_.headless()) {
        toolkit::fit_on_screen(*window, windows_on_screen(kind));
      }
      window->put_on_screen();
    } else {
      window->take_off_screen();
    }
  }
  if (const std::optional<DesignWindow> active = session_.active_window()) {
    system_.follow_active(slot(*active).existing ? slot(*active).existing() : nullptr);
  } else if (dynamic_cast<SessionWindow*>(system_.active())) {
    system_.follow_active(nullptr);
  }
}

std::vector<const QWidget*> SimulationWindows::windows_on_screen(
    std::optional<DesignWindow> except) {
  std::vector<const QWidget*> windows;
  const std::size_t kinds = is_graph(except) ? kKeptClearByGraphs : kKeptClear.size();
  for (const DesignWindow kind : std::span(kKeptClear).first(kinds)) {
    SessionWindowSlot& windows_of_kind = slot(kind);
    if (kind == except || !windows_of_kind.existing) continue;
    const SessionWindow* window = windows_of_kind.existing();
    if (window && window->is_shown() && window->isVisible()) windows.push_back(window);
  }
  return windows;
}

Grafici& SimulationWindows::grafici() {
  act([](DesignSession& session) { session.use(DesignWindow::simulation); });
  return *grafici_->existing();
}
ctrl& SimulationWindows::topology_dialog() {
  act([](DesignSession& session) { session.use(DesignWindow::topology); });
  return *ctrl_->existing();
}
dina& SimulationWindows::projectile_window() {
  act([](DesignSession& session) { session.use(DesignWindow::projectile); });
  return *dina_->existing();
}
bh& SimulationWindows::curve_editor() {
  act([](DesignSession& session) { session.use(DesignWindow::curve_editor); });
  return *bh_->existing();
}

Grafici* SimulationWindows::existing_grafici() const {
  return grafici_->existing();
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

// The session's redraws run both graph windows' forms, so their windows exist here.
RunSink& SimulationWindows::redraw_started(const Store& store, const RunSetup& setup) {
  mirror();
  long_runs_under_way_.push_back(std::make_unique<LongRun>(long_runs_, sample_observer_));
  screen_.set_observer(long_runs_under_way_.back().get());
  return screen_.redraw_started(store, setup);
}

void SimulationWindows::redraw_finished(const Store& store, const RunSetup& setup,
                                        const RedrawRecord& record) {
  screen_.redraw_finished(store, setup, record);
  long_runs_under_way_.pop_back();
  // A redraw around this one goes on with its own long run; none leaves no observer behind.
  screen_.set_observer(long_runs_under_way_.empty() ? nullptr : long_runs_under_way_.back().get());
}

bool SimulationWindows::shows_redraw(const Store& store, const RunSetup& setup) {
  mirror();
  return screen_.shows_redraw(store, setup);
}

bool SimulationWindows::print_started(PrintedGraph graph, bool colour) {
  return screen_.print_started(graph, colour);
}

bool SimulationWindows::print_finished() {
  return screen_.print_finished();
}

void SimulationWindows::show_previous_run(bool shown) {
  screen_.show_previous_run(shown);
  if (previous_run_listener_) previous_run_listener_(shown);
  act([](DesignSession& session) { session.draw_graph(); });
}

void SimulationWindows::print(PrintedGraph graph, bool colour) {
  if (!printing_) return;
  PrintOutcome outcome = PrintOutcome::no_page;
  act([&](DesignSession& session) { outcome = session.print_graph(graph, colour); });
  if (outcome == PrintOutcome::failed) printing_->report_failure(print_failure_text(graph));
}

// A redraw asked for while another is under way comes from an event its run took (a graph
// window's resize): it is done once control is back in the event loop, where that event
// would have been handled had the run not taken events, and never inside the run.
void SimulationWindows::resized(DesignWindow window) {
  if (long_runs_.run_in_progress()) {
    owe_redraw();
    return;
  }
  act([window](DesignSession& session) { session.resized(window); });
}

// The run may take the queued call among its events: then it is put off once more.
void SimulationWindows::owe_redraw() {
  if (redraw_owed_) return;
  redraw_owed_ = true;
  QMetaObject::invokeMethod(
      &owed_redraw_,
      [this] {
        redraw_owed_ = false;
        if (long_runs_.run_in_progress()) {
          owe_redraw();
          return;
        }
        act([](DesignSession& session) { session.draw_graph(); });
      },
      Qt::QueuedConnection);
}

void SimulationWindows::draw_again_on(CursorGraph graph, DrawingSurface& target, RunSink* samples) {
  Grafici& simulation = grafici();
  dina& projectile = projectile_window();
  const bool circuit = graph == CursorGraph::circuit;
  DrawingArea& other = circuit ? *projectile.Picture1 : *simulation.Picture1;
  // The other graph is drawn as well, where nobody sees it.
  PictureFile unseen(PictureFormat::png, other.size(), other.logicalDpiX());
  GraphDrawing again(circuit ? target : unseen, circuit ? unseen : target,
                     static_cast<float>(simulation.outer_width()), samples);
  // Reading the fields may say anew whether the field table is in use.
  act([&again](DesignSession& session) { session.redraw_again(again); });
}

// Where nobody can be asked (the command line refuses such runs itself), the run goes ahead.
bool SimulationWindows::long_run_wanted(double steps) {
  if (!dialogs_) return true;
  return dialogs_->confirm("This run takes " + steps_text(steps) +
                           " steps and may not end in reasonable time. Run it?");
}

void SimulationWindows::design_edited() {
  if (edit_listener_) edit_listener_();
}

void SimulationWindows::window_changed(DesignWindow) {
  mirror();
  place();
}

}  // namespace tarvik
