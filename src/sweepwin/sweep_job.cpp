#include "sweepwin/sweep_job.h"

#include "session/design_application.h"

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
        result = work(*points, cancel_, [&callbacks](std::size_t done, std::size_t total) {
          QMetaObject::invokeMethod(
              callbacks.window,
              [progressed = callbacks.progressed, done, total] { progressed(done, total); },
              Qt::QueuedConnection);
        });
        if (!result.runs) result.runs = points;
      }
    } catch (const std::exception& failure) {
      result.failure = failure.what();
    }
    QMetaObject::invokeMethod(
        callbacks.window, [finished = callbacks.finished, result] { finished(result); },
        Qt::QueuedConnection);
  });
}

SweepJob::~SweepJob() {
  cancel_ = true;
}

}  // namespace tarvik
