#pragma once
// Runs that take long. A run stays on the user-interface thread; once it has taken about half
// a second it shows how far it has come in the designer window's status bar and in the window
// being used, if another, with a Cancel button in each, and, at a bounded rate, takes the window
// system's events through a RunEventGate, so that Esc or the Cancel button can end it. A cancelled
// run ends as a stopped run, "cancelled by the user", with the results of its last finished step.
// Without windows on screen (the command line) a run never takes events, shows nothing and is never
// cancelled by the user.

#include <QElapsedTimer>
#include <QPointer>
#include <chrono>
#include <vector>

#include "settings/run_event_gate.h"
#include "settings/run_progress_panel.h"
#include "sim/run_simulation.h"

namespace tarvik {

class LongRun;

// When a run counts as long, and how often it then takes events.
struct LongRunPacing {
  std::chrono::milliseconds progress_after{500};
  std::chrono::milliseconds events_every{40};
};

class LongRuns {
 public:
  explicit LongRuns(bool on_screen);
  LongRuns(const LongRuns&) = delete;
  LongRuns& operator=(const LongRuns&) = delete;

  // Where long runs show their progress; its Cancel button cancels them.
  void show_progress_in(RunProgressPanel* panel);
  // The panel laid over the active window, made on first use; none when the designer's
  // panel is that window's, or no window is active.
  RunProgressPanel* panel_in_window_being_used();
  // Tests make a run long sooner.
  void set_pacing(LongRunPacing pacing) { pacing_ = pacing; }

  // A redraw is under way: its run may be taking events.
  bool run_in_progress() const { return run_ != nullptr; }
  // Cancels the run in progress, if any.
  void cancel();

  // While one exists, every run ends after its first block of steps: for the redraws of the
  // program's end, which nobody sees any more.
  class Closing {
   public:
    explicit Closing(LongRuns& runs) : runs_(runs) { ++runs_.closing_; }
    ~Closing() { --runs_.closing_; }
    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;

   private:
    LongRuns& runs_;
  };

 private:
  friend class LongRun;

  void cancel_with(RunProgressPanel& panel);

  bool on_screen_;
  LongRunPacing pacing_;
  QPointer<RunProgressPanel> panel_;
  std::vector<QPointer<RunProgressPanel>> panels_over_windows_;
  RunEventGate gate_;
  LongRun* run_ = nullptr;
  int closing_ = 0;
};

// The run of one redraw, seen by the traces as their observer: it hands the samples on to
// `observer` (the command line's, or none) and decides after each block whether the run goes
// on, taking events when the run has become long.
class LongRun final : public RunSink {
 public:
  LongRun(LongRuns& runs, RunSink* observer);
  ~LongRun() override;
  LongRun(const LongRun&) = delete;
  LongRun& operator=(const LongRun&) = delete;

  void on_sample(const RunSample& sample) override;
  void on_samples(std::span<const RunSample> samples) override;
  bool go_on(const RunProgress& progress) override;

  void cancel() { cancelled_ = true; }

 private:
  bool time_to_take_events();

  LongRuns& runs_;
  RunSink* observer_;
  LongRun* outer_;
  QElapsedTimer clock_;
  long long blocks_ = 0;
  qint64 events_taken_at_ = -1;  // ms into the run; -1: not yet
  bool progress_shown_ = false;
  // Looked for once, when the run has become long: events do not change the active window
  // during the run.
  QPointer<RunProgressPanel> used_window_panel_;
  bool cancelled_ = false;
};

}  // namespace tarvik
