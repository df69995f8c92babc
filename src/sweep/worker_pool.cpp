#include "sweep/worker_pool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <thread>

#include "core/parallel_indexes.h"

extern char** environ;

namespace tarvik {

// One started process with a pipe to its standard input and one from its standard output.
class WorkerProcess {
 public:
  explicit WorkerProcess(const WorkerCommand& command) {
    int to_child[2];
    int from_child[2];
    // Close-on-exec, so that no other worker holds this worker's input open and it sees the
    // end of its input when the pool closes it; dup2 clears the flag on the worker's own ends.
    if (pipe2(to_child, O_CLOEXEC) != 0) throw WorkerFailure("cannot create a pipe");
    if (pipe2(from_child, O_CLOEXEC) != 0) {
      close_both(to_child);
      throw WorkerFailure("cannot create a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], STDOUT_FILENO);
    std::vector<char*> argv;
    std::string program = command.program;
    std::vector<std::string> args = command.args;
    argv.push_back(program.data());
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(to_child[0]);
    close(from_child[1]);
    input_ = fdopen(to_child[1], "w");
    output_ = fdopen(from_child[0], "r");
    if (failed != 0 || !input_ || !output_) {
      pid_ = failed != 0 ? -1 : pid_;
      throw WorkerFailure("cannot start '" + command.program + "'");
    }
  }

  // Closing its input ends the worker; it is waited for so that none is left behind.
  ~WorkerProcess() {
    if (input_) std::fclose(input_);
    if (output_) std::fclose(output_);
    if (pid_ > 0) {
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  WorkerProcess(const WorkerProcess&) = delete;
  WorkerProcess& operator=(const WorkerProcess&) = delete;

  // The answer line to one request, without its line break; none when the worker ended.
  std::optional<std::string> ask(const std::string& request) {
    if (std::fputs(request.c_str(), input_) < 0 || std::fputc('\n', input_) == EOF ||
        std::fflush(input_) != 0) {
      return {};
    }
    std::string line;
    for (int c = std::fgetc(output_); c != '\n'; c = std::fgetc(output_)) {
      if (c == EOF) return {};
      line += static_cast<char>(c);
    }
    return line;
  }

 private:
  static void close_both(int fds[2]) {
    close(fds[0]);
    close(fds[1]);
  }

  pid_t pid_ = -1;
  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
};

int machine_cores() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

WorkerPool::WorkerPool(const WorkerCommand& command, int count) {
  // A worker that ends early must fail its request, not end the program with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  for (int i = 0; i < std::max(count, 1); ++i) {
    workers_.push_back(std::make_unique<WorkerProcess>(command));
  }
}

WorkerPool::~WorkerPool() = default;

std::vector<std::optional<std::string>> WorkerPool::answer(const std::vector<std::string>& requests,
                                                           const std::atomic<bool>* cancel,
                                                           const Progress& progress) {
  std::vector<std::optional<std::string>> answers(requests.size());
  std::atomic<bool> failed = false;
  run_parallel_indexes(
      requests.size(), workers_.size(), failed, [cancel] { return cancel && *cancel; },
      [&](std::size_t index, std::size_t worker) {
        answers[index] = workers_[worker]->ask(requests[index]);
        return answers[index].has_value();
      },
      [&](std::size_t answered) {
        if (progress) progress(answered);
      });
  if (failed) throw WorkerFailure("a worker process ended before it answered");
  return answers;
}

}  // namespace tarvik
