#pragma once
// A sweep or an optimisation run on a thread of its own, so that the windows stay live: the
// design the windows held at the start opened in a session of its own, as a design file
// opens, and the points on copies of it over threads. Its progress and its end reach the
// window through the event loop, as calls queued on the window: the progress one at a time.

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/design.h"
#include "sim/quantity.h"
#include "sweep/session_points.h"

namespace tarvik {

struct SweepJobResult {
  std::vector<Quantities> values;  // empty for a point left out by Cancel or without a result
  Design best;                     // the optimiser's best design, whose values are the one row
  std::string failure;             // why the job failed or stopped; empty when it did not
  // The base the points ran on, to run a chosen one again exactly as it ran; none: the job's
  // own points.
  std::shared_ptr<const SessionPoints> runs;
};

class SweepJob {
 public:
  using Progress = std::function<void(std::size_t done, std::size_t total)>;
  // Runs on the job's thread with the points of the base design.
  using Work = std::function<SweepJobResult(const SessionPoints&, const std::atomic<bool>& cancel,
                                            const Progress&)>;
  struct Callbacks {
    QObject* window;  // the calls below run on its thread, and not once it is gone
    Progress progressed;
    std::function<void(SweepJobResult)> finished;
  };

  SweepJob(Design base, int threads, Work work, Callbacks callbacks);
  // Cancels and waits for the thread.
  ~SweepJob();
  SweepJob(const SweepJob&) = delete;
  SweepJob& operator=(const SweepJob&) = delete;

  void cancel() { cancel_ = true; }

 private:
  std::atomic<bool> cancel_ = false;
  std::jthread thread_;
};

}  // namespace tarvik
