/*
 * Keeps a list of paths and process ids, and a detached thread that clears them away when a
 * termination signal arrives. Callers add and remove entries under the registry's mutex, and the
 * signal thread takes the same mutex before it reads them. From then on a caller that registers or
 * forgets something blocks until the process ends.
 */
#include "core/signal_cleanup.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace tarvik {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::filesystem::path> paths;
  std::vector<int> programs;
};

// Never destroyed: the signal thread may still read it while the program's statics go.
Registry& registry() {
  static Registry* const registry = new Registry;
  return *registry;
}

// Removes the first match only, so a value registered twice must be forgotten twice; a value not
// found changes nothing.
template <typename T>
void erase_one(std::vector<T>& values, const T& value) {
  const auto found = std::find(values.begin(), values.end(), value);
  if (found != values.end()) values.erase(found);
}

// The lock is never given back: the program ends here, and no other thread may make a new
// temporary file meanwhile.
[[noreturn]] void clean_up_and_end(int signal_number) {
  Registry& r = registry();
  r.mutex.lock();
  // All are killed before the first wait, so they die side by side.
  for (const int pid : r.programs) kill(pid, SIGKILL);
  for (const int pid : r.programs) {
    siginfo_t info;
    // WNOWAIT leaves the ended child unreaped, so other code waiting for it can still collect its
    // status.
    waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
  }
  for (const std::filesystem::path& path : r.paths) {
    // With an error code a failed removal does not throw, and the remaining paths still get their
    // turn.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  // The signal is still blocked in this thread, so it needs both its default action and unblocking
  // before raise can end the program.
  signal(signal_number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal_number);
  // Reached only if raise returns; SIGINT, 2, then gives the status 130 that shells use.
  _exit(128 + signal_number);
}

}  // namespace

void clean_up_on_signals() {
  sigset_t taken;
  sigemptyset(&taken);
  bool any = false;
  for (const int signal_number : {SIGINT, SIGTERM}) {
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
      sigaddset(&taken, signal_number);
      any = true;
    }
  }
  if (!any || pthread_sigmask(SIG_BLOCK, &taken, nullptr) != 0) return;
  // The new thread inherits the blocked mask, which sigwait needs.
  std::thread([taken] {
    int signal_number = 0;
    while (sigwait(&taken, &signal_number) != 0) {
    }
    clean_up_and_end(signal_number);
  }).detach();
}

void remove_on_signal(const std::filesystem::path& path) {
  Registry& r = registry();
  const std::lock_guard lock(r.mutex);
  r.paths.push_back(path);
}

void forget_on_signal(const std::filesystem::path& path) {
  Registry& r = registry();
  const std::lock_guard lock(r.mutex);
  erase_one(r.paths, path);
}

void kill_on_signal(int pid) {
  Registry& r = registry();
  const std::lock_guard lock(r.mutex);
  r.programs.push_back(pid);
}

void forget_program_on_signal(int pid) {
  Registry& r = registry();
  const std::lock_guard lock(r.mutex);
  erase_one(r.programs, pid);
}

}  // namespace tarvik
