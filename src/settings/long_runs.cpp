/*
 * Tracks the run in progress, shows how far a long one has come and lets the user cancel it. A
 * LongRun registers itself with LongRuns for as long as it lives, and its go_on decides after each
 * block whether to continue. When events are due, it updates the panels and lets the gate take
 * them; a cancel arriving then sets the run's flag, which go_on reads straight afterwards.
 */
#include "settings/long_runs.h"

#include <QApplication>

namespace tarvik {
namespace {

// The clock is read once in this many blocks of samples, a few thousand steps: a
// millisecond or less of the slowest run, and nothing next to the steps.
constexpr long long kBlocksPerClockReading = 16;

// Cuts off rather than rounds, so 299 of 300 steps show 99. A run without steps counts as 0, which
// avoids dividing by zero.
int percent_of(const RunProgress& progress) {
  if (progress.steps <= 0) return 0;
  return static_cast<int>(100.0 * static_cast<double>(progress.done) /
                          static_cast<double>(progress.steps));
}

}  // namespace

LongRuns::LongRuns(bool on_screen) : on_screen_(on_screen), gate_([this] { cancel(); }) {}

void LongRuns::show_progress_in(RunProgressPanel* panel) {
  panel_ = panel;
  if (panel != nullptr) cancel_with(*panel);
}

void LongRuns::cancel_with(RunProgressPanel& panel) {
  gate_.let_through(panel.cancel_button());
  QObject::connect(panel.cancel_button(), &QPushButton::clicked, &panel, [this] { cancel(); });
}

RunProgressPanel* LongRuns::panel_in_window_being_used() {
  QWidget* window = QApplication::activeWindow();
  if (window == nullptr || (panel_ && panel_->window() == window)) return nullptr;
  // A window's panel goes with the window.
  std::erase_if(panels_over_windows_, [](const auto& panel) { return panel.isNull(); });
  for (const QPointer<RunProgressPanel>& panel : panels_over_windows_) {
    if (panel->parentWidget() == window) return panel;
  }
  RunProgressPanel* panel = RunProgressPanel::over(window);
  cancel_with(*panel);
  panels_over_windows_.emplace_back(panel);
  return panel;
}

void LongRuns::cancel() {
  if (run_ != nullptr) run_->cancel();
}

// A run may start inside another: outer_ keeps the earlier one and the destructor puts it back, so
// runs must end in reverse order. Meanwhile cancel reaches only the innermost.
LongRun::LongRun(LongRuns& runs, RunSink* observer)
    : runs_(runs), observer_(observer), outer_(runs.run_) {
  runs_.run_ = this;
  if (runs_.on_screen_) clock_.start();
}

LongRun::~LongRun() {
  runs_.run_ = outer_;
  if (!progress_shown_) return;
  if (runs_.panel_) runs_.panel_->remove_progress();
  if (used_window_panel_) used_window_panel_->remove_progress();
}

void LongRun::on_sample(const RunSample& sample) {
  if (observer_ != nullptr) observer_->on_sample(sample);
}

void LongRun::on_samples(std::span<const RunSample> samples) {
  if (observer_ != nullptr) observer_->on_samples(samples);
}

bool LongRun::go_on(const RunProgress& progress) {
  if (runs_.closing_ > 0) return false;
  if (!time_to_take_events()) return true;
  if (!progress_shown_) used_window_panel_ = runs_.panel_in_window_being_used();
  progress_shown_ = true;
  for (RunProgressPanel* panel : {runs_.panel_.data(), used_window_panel_.data()}) {
    if (panel != nullptr) panel->show_progress(percent_of(progress));
  }
  runs_.gate_.take_events();
  return !cancelled_;
}

bool LongRun::time_to_take_events() {
  // The clock is started only on screen, so that test comes first.
  if (!runs_.on_screen_ || ++blocks_ % kBlocksPerClockReading != 0) return false;
  const qint64 now = clock_.elapsed();
  if (now < runs_.pacing_.progress_after.count()) return false;
  // With the default pacing, events taken at 510 ms rule out a reading at 530 but allow one at
  // 552.
  if (events_taken_at_ >= 0 && now - events_taken_at_ < runs_.pacing_.events_every.count()) {
    return false;
  }
  events_taken_at_ = now;
  return true;
}

}  // namespace tarvik
