#pragma once
// The windows of a design session and what they share: the simulation window, the topology
// dialog, the projectile window and the B-H curve editor made here, the designer's windows
// registered from above. It is the session's view: it follows each window the session creates,
// shows, hides or discards, draws each redraw on the graph windows and each print on its page,
// and passes the design's edits on. Every user action on a window goes to the session through
// act(), after which every window shows the session's state.

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "plot/annotations.h"
#include "plot/graph.h"
#include "plot/paper.h"
#include "plot/printing.h"
#include "session/design_session.h"
#include "settings/graph_cursor.h"
#include "settings/long_runs.h"
#include "settings/session_window.h"
#include "toolkit/user_dialogs.h"
#include "toolkit/window.h"
#include "toolkit/window_slot.h"

namespace tarvik {

class Grafici;
class ctrl;
class dina;
class bh;

// How the hub reaches the window of one kind of the session, wherever it is made.
struct SessionWindowSlot {
  std::function<SessionWindow&()> make;  // creates it unless it exists
  std::function<SessionWindow*()> existing;
  std::function<void()> discard;
};

template <class W>
SessionWindowSlot session_window_slot(toolkit::WindowSlot<W>& slot) {
  return {[&slot]() -> SessionWindow& { return slot.get(); },
          [&slot]() -> SessionWindow* { return slot.existing(); }, [&slot] { slot.discard(); }};
}

class SimulationWindows final : public SessionView {
 public:
  // `dialogs`: none where nobody can be asked.
  SimulationWindows(DesignSession& session, toolkit::WindowSystem& system, Printing* printing,
                    UserDialogs* dialogs = nullptr);
  ~SimulationWindows() override;
  SimulationWindows(const SimulationWindows&) = delete;
  SimulationWindows& operator=(const SimulationWindows&) = delete;

  DesignSession& session() { return session_; }
  Store& store() { return session_.store(); }
  toolkit::WindowSystem& system() const { return system_; }
  Printing* printing() const { return printing_; }
  UserDialogs* dialogs() const { return dialogs_; }

  // One user action on the session; afterwards every window shows what the session holds.
  void act(const std::function<void(DesignSession&)>& action);
  // Another session's state in place of this one's: its windows made and shown, and its last
  // redraw drawn on the graphs once more, so that they show what it ran.
  void adopt(DesignSession session);
  // The windows of `kind` that are made elsewhere.
  void add_windows(DesignWindow kind, SessionWindowSlot slot);

  // Each window used as the user uses it: created with its load if it does not exist yet.
  Grafici& grafici();
  ctrl& topology_dialog();
  dina& projectile_window();
  bh& curve_editor();
  Grafici* existing_grafici() const;
  ctrl* existing_topology_dialog() const;
  dina* existing_projectile_window() const;
  bh* existing_curve_editor() const;

  // The design's windows on the screen, but `except`, in the order a window new there keeps
  // clear of them.
  std::vector<const QWidget*> windows_on_screen(std::optional<DesignWindow> except = {});

  long redraws() const { return session_.redraws(); }
  const RedrawRecord& last_redraw() const { return session_.last_redraw(); }

  // The print commands of both graph windows: the page first, then a run of its own that
  // draws the other graph on the screen; a page that failed is reported.
  void print(PrintedGraph graph, bool colour);
  // Whether the graphs show the previous run of another set-up faintly behind the present
  // one; a change redraws them and is told to the listener (which remembers it).
  void show_previous_run(bool shown);
  bool previous_run_shown() const { return screen_.previous_run_shown(); }
  // The choice as it was kept, before anything is drawn.
  void restore_previous_run(bool shown) { screen_.show_previous_run(shown); }
  void set_previous_run_listener(std::function<void(bool)> listener) {
    previous_run_listener_ = std::move(listener);
  }
  // What the printed graph pages say at their foot.
  void set_page_header(std::function<PageHeader()> header) {
    screen_.set_page_header(std::move(header));
  }
  // A graph window's size changed: both graphs are redrawn, and during a long run only once
  // control is back in the event loop.
  void resized(DesignWindow window);
  // The last redraw once more with `graph` drawn on `target` and its samples sent to
  // `samples`, from the store as that redraw found it; the screen and the store are left as
  // they are (an exported picture, exported samples).
  void draw_again_on(CursorGraph graph, DrawingSurface& target, RunSink* samples = nullptr);

  // Something was drawn over the graphs on the screen (a readout): the next redraw runs.
  void graphs_drawn_over() { screen_.drawn_over(); }

  // The runs that take long: their progress, their cancel and what they let happen meanwhile.
  LongRuns& long_runs() { return long_runs_; }
  // Receives every sample of every run, as the traces do.
  void set_sample_observer(RunSink* observer) { sample_observer_ = observer; }
  // Told at each moment the design a user has typed may have changed.
  void set_edit_listener(std::function<void()> listener) { edit_listener_ = std::move(listener); }

  // SessionView.
  RunSink& redraw_started(const Store& store, const RunSetup& setup) override;
  void redraw_finished(const Store& store, const RunSetup& setup,
                       const RedrawRecord& record) override;
  bool shows_redraw(const Store& store, const RunSetup& setup) override;
  bool print_started(PrintedGraph graph, bool colour) override;
  bool print_finished() override;
  void design_edited() override;
  bool long_run_wanted(double steps) override;
  void window_changed(DesignWindow window) override;

 private:
  // The windows made and discarded as the session's are, each showing its form; then each
  // put on or taken off the screen as the session has it.
  void mirror();
  void place();
  SessionWindowSlot& slot(DesignWindow kind);
  void owe_redraw();

  DesignSession& session_;
  toolkit::WindowSystem& system_;
  Printing* printing_;
  UserDialogs* dialogs_;
  std::function<void()> edit_listener_;
  std::function<void(bool)> previous_run_listener_;
  RunSink* sample_observer_ = nullptr;
  LongRuns long_runs_;
  std::vector<std::unique_ptr<LongRun>> long_runs_under_way_;  // the innermost last
  ScreenGraphs screen_;
  bool redraw_owed_ = false;
  QObject owed_redraw_;  // the put-off redraw goes with the windows
  std::unique_ptr<toolkit::WindowSlot<Grafici>> grafici_;
  std::unique_ptr<toolkit::WindowSlot<ctrl>> ctrl_;
  std::unique_ptr<toolkit::WindowSlot<dina>> dina_;
  std::unique_ptr<toolkit::WindowSlot<bh>> bh_;
  std::array<SessionWindowSlot, 6> slots_;
};

}  // namespace tarvik
