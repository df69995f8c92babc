#pragma once
// A sweep or an optimisation run on a thread of its own that only talks to the worker
// processes, so that the windows stay live; its progress and its end reach the window
// through the event loop, as calls queued on the window.

#include <QObject>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/design.h"
#include "sim/quantity.h"
#include "sweep/worker_pool.h"

namespace tarvik {

struct SweepJobResult {
  std::vector<Design> points;
  std::vector<Quantities> values;  // empty for a point left out by Cancel
  std::string failure;             // why the job failed or stopped; empty when it did not
};

class SweepJob {
 public:
  using Progress = std::function<void(std::size_t done, std::size_t total)>;
  // Runs on the job's thread with the pool started from the command.
  using Work =
      std::function<SweepJobResult(WorkerPool&, const std::atomic<bool>& cancel, const Progress&)>;
  struct Callbacks {
    QObject* window;  // the calls below run on its thread, and not once it is gone
    Progress progressed;
    std::function<void(const SweepJobResult&)> finished;
  };

  SweepJob(WorkerCommand command, int workers, Work work, Callbacks callbacks);
  // Cancels and waits for the thread, which ends the workers.
  ~SweepJob();
  SweepJob(const SweepJob&) = delete;
  SweepJob& operator=(const SweepJob&) = delete;

  void cancel() { cancel_ = true; }

 private:
  std::atomic<bool> cancel_ = false;
  std::jthread thread_;
};

}  // namespace tarvik
