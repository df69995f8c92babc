#pragma once
// Work spread over threads by their speed: each thread takes the next index as soon as it is
// done with one, so a slow item holds up only its own thread.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvik {

// Calls `job(index, thread)` for the indexes from 0 to `count` - 1 on up to `threads` threads
// (one alone runs on the calling thread), `thread` counting them from 0. A job returns false
// when it failed: `failed` turns true and no further index is taken; none is taken either
// once `stopped()` is true. After each job that succeeded, `done(jobs)` gets the number
// succeeded so far, one call at a time.
template <class Job, class Stopped, class Done>
void run_parallel_indexes(std::size_t count, std::size_t threads, std::atomic<bool>& failed,
                          const Stopped& stopped, const Job& job, const Done& done) {
  std::atomic<std::size_t> next = 0;
  std::mutex reporting;
  std::size_t succeeded = 0;
  const auto work = [&](std::size_t thread) {
    while (!failed && !stopped()) {
      const std::size_t index = next++;
      if (index >= count) return;
      if (!job(index, thread)) {
        failed = true;
        return;
      }
      const std::lock_guard lock(reporting);
      done(++succeeded);
    }
  };
  const std::size_t used = std::min(std::max<std::size_t>(threads, 1), count);
  if (used == 1) {
    work(0);
    return;
  }
  std::vector<std::jthread> running;
  for (std::size_t t = 0; t < used; ++t) running.emplace_back(work, t);
}

}  // namespace tarvik
