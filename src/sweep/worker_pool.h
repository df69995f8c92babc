#pragma once
// Worker processes that answer requests line by line: each started once with the same
// command, then fed one request after another on its standard input, answering each with one
// line on its standard output. A thread per worker talks to its process and takes the next
// request as soon as its answer is in, so the requests spread over the workers by their speed.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvik {

struct WorkerCommand {
  std::string program;
  std::vector<std::string> args;
};

// A worker that could not be started or ended before it answered.
struct WorkerFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class WorkerProcess;

// The machine's cores: as many workers as a sweep runs unless told otherwise.
int machine_cores();

class WorkerPool {
 public:
  // Starts `count` workers (at least one). Throws WorkerFailure.
  WorkerPool(const WorkerCommand& command, int count);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int size() const { return static_cast<int>(workers_.size()); }

  // The answer to every request, in the requests' order. `progress` is called after each
  // answer with the number answered so far, from the workers' threads one at a time. Once
  // `cancel` turns true no further request is sent, and those not sent stay without answer.
  // Throws WorkerFailure when a worker ends early.
  using Progress = std::function<void(std::size_t answered)>;
  std::vector<std::optional<std::string>> answer(const std::vector<std::string>& requests,
                                                 const std::atomic<bool>* cancel = nullptr,
                                                 const Progress& progress = {});

 private:
  std::vector<std::unique_ptr<WorkerProcess>> workers_;
};

}  // namespace tarvik
