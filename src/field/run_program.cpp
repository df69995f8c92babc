/*
 * Starts a child process with its streams and folder already redirected, then alternates between a
 * non-blocking wait and the caller's cancel check until the child has ended. The redirections are
 * gathered in a FileActions object before the spawn, and a failure there or in the spawn returns
 * the default result, not_started. Both the normal and the cancelled way out of the loop reap the
 * child, so no zombie stays behind.
 */
#include "field/run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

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

}  // namespace

ProgramResult run_program(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& working_folder,
                          const std::filesystem::path& log_file, const CancelCheck& cancelled) {
  const std::string folder = std::filesystem::absolute(working_folder).string();
  const std::string log = std::filesystem::absolute(log_file).string();
  FileActions actions;
  // The child performs these in the order they were added: stream 2 is copied from 1 only after 1
  // is the log, so both share one file offset and don't overwrite each other.
  if (posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0) != 0 ||
      posix_spawn_file_actions_addopen(actions.get(), 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0644) != 0 ||
      posix_spawn_file_actions_adddup2(actions.get(), 1, 2) != 0 ||
      posix_spawn_file_actions_addchdir_np(actions.get(), folder.c_str()) != 0) {
    return {};
  }

  const std::string path = program.string();
  // The pointers borrow from `path` and `arguments`, which outlive the spawn; the list must end
  // with a null pointer.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), actions.get(), nullptr, argv.data(), environ) != 0) return {};

  int status = 0;
  for (;;) {
    // With WNOHANG the result is 0 while the child still runs, which leads on to the cancel check.
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return {};
    if (cancelled && cancelled()) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return {ProgramEnd::cancelled, -1};
    }
    std::this_thread::sleep_for(kPoll);
  }
  // An exit with code 3 gives 3.
  return {ProgramEnd::exited, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace tarvik
