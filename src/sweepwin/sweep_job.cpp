#include "sweepwin/sweep_job.h"

#include "session/design_application.h"
#include "sweep/coalesced_progress.h"

namespace tarvik {
namespace {

// The design opened in a fresh program as a design file opens, only what differs clicked;
// the field solver's table computed where it is chosen. Empty `failure` when it could be.
DesignSession opened(const Design& design, std::string& failure) {
  DesignSession session;
  session.start();
  apply_design(session, design, Choices::change_only);
  failure = session.compute_field_table();
  return session;
}

}  // namespace

SweepJob::SweepJob(Design base, int threads, Work work, Callbacks callbacks) {
  thread_ = std::jthread([this, base = std::move(base), threads, work = std::move(work),
                          callbacks = std::move(callbacks)] {
    SweepJobResult result;
    try {
      const auto points =
          std::make_shared<const SessionPoints>(opened(base, result.failure), threads);
      if (result.failure.empty()) {
        const CoalescedProgress progress(
            [window = callbacks.window](std::function<void()> call) {
              QMetaObject::invokeMethod(window, std::move(call), Qt::QueuedConnection);
            },
            callbacks.progressed);
        result = work(*points, cancel_, progress);
        if (!result.runs) result.runs = points;
      }
    } catch (const std::exception& failure) {
      result.failure = failure.what();
    }
    QMetaObject::invokeMethod(
        callbacks.window,
        [finished = callbacks.finished, result = std::move(result)]() mutable {
          finished(std::move(result));
        },
        Qt::QueuedConnection);
  });
}

SweepJob::~SweepJob() {
  // thread_ is declared after cancel_, so it is joined before the flag is destroyed.
  cancel_ = true;
}

}  // namespace tarvik
