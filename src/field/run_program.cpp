#include "field/run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "core/signal_cleanup.h"

extern char** environ;

namespace tarvik {
namespace {

// How often a running program's end and the cancel request are looked at.
constexpr auto kPoll = std::chrono::milliseconds(5);

class FileActions {
 public:
  FileActions() { posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// The program would otherwise inherit the signals this one blocks for signal_cleanup, and
// ignore a terminal's Ctrl-C.
class NoSignalsBlocked {
 public:
  NoSignalsBlocked() {
    posix_spawnattr_init(&attributes_);
    sigset_t none;
    sigemptyset(&none);
    valid_ = posix_spawnattr_setsigmask(&attributes_, &none) == 0 &&
             posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK) == 0;
  }
  ~NoSignalsBlocked() { posix_spawnattr_destroy(&attributes_); }
  NoSignalsBlocked(const NoSignalsBlocked&) = delete;
  NoSignalsBlocked& operator=(const NoSignalsBlocked&) = delete;
  const posix_spawnattr_t* get() const { return valid_ ? &attributes_ : nullptr; }

 private:
  posix_spawnattr_t attributes_;
  bool valid_ = false;
};

// Reaps the ended program, once it is no longer killed on a signal: its id is free again
// after this.
int reaped(pid_t pid) {
  forget_program_on_signal(pid);
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

}  // namespace

ProgramResult run_program(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& working_folder,
                          const std::filesystem::path& log_file, const CancelCheck& cancelled) {
  const std::string folder = std::filesystem::absolute(working_folder).string();
  const std::string log = std::filesystem::absolute(log_file).string();
  FileActions actions;
  if (posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0) != 0 ||
      posix_spawn_file_actions_addopen(actions.get(), 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0644) != 0 ||
      posix_spawn_file_actions_adddup2(actions.get(), 1, 2) != 0 ||
      posix_spawn_file_actions_addchdir_np(actions.get(), folder.c_str()) != 0) {
    return {};
  }

  const std::string path = program.string();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const NoSignalsBlocked attributes;
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), actions.get(), attributes.get(), argv.data(), environ) != 0) {
    return {};
  }
  kill_on_signal(pid);

  // The end is looked at without reaping the program (WNOWAIT), so that reaped() forgets it
  // first.
  for (;;) {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
      forget_program_on_signal(pid);
      return {};
    }
    if (info.si_pid == pid) break;
    if (cancelled && cancelled()) {
      kill(pid, SIGKILL);
      reaped(pid);
      return {ProgramEnd::cancelled, -1};
    }
    std::this_thread::sleep_for(kPoll);
  }
  const int status = reaped(pid);
  return {ProgramEnd::exited, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace tarvik
