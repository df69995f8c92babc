/*
 * Runs the work on a thread that starts the worker pool and hands it over, then posts each
 * progress call and the final result to the window's event loop.
 */
#include "sweepwin/sweep_job.h"

namespace tarvik {

SweepJob::SweepJob(WorkerCommand command, int workers, Work work, Callbacks callbacks) {
  thread_ = std::jthread([this, command = std::move(command), workers, work = std::move(work),
                          callbacks = std::move(callbacks)] {
    SweepJobResult result;
    try {
      WorkerPool pool(command, workers);
      result = work(pool, cancel_, [&callbacks](std::size_t done, std::size_t total) {
        QMetaObject::invokeMethod(
            callbacks.window,
            [progressed = callbacks.progressed, done, total] { progressed(done, total); },
            Qt::QueuedConnection);
      });
    } catch (const std::exception& failure) {
      // A pool that fails to start lands here too, so finished is still queued.
      result.failure = failure.what();
    }
    QMetaObject::invokeMethod(
        callbacks.window, [finished = callbacks.finished, result] { finished(result); },
        Qt::QueuedConnection);
  });
}

SweepJob::~SweepJob() {
  // thread_ is declared after cancel_, so it is joined before the flag is destroyed.
  cancel_ = true;
}

}  // namespace tarvik
