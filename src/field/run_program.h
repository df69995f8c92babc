#pragma once
// Runs one external program to its end, without a shell: started with posix_spawn in its own
// working folder, its standard input closed (read from /dev/null, so that a solver that asks
// questions reads end-of-file instead of waiting), its standard output and error written to
// one log file. `cancelled` is polled while the program runs; when it returns true the program
// is killed and the call returns at once. The program starts with no signal blocked, and it
// is killed when this one is ended by SIGINT or SIGTERM (signal_cleanup).

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvik {

using CancelCheck = std::function<bool()>;

enum class ProgramEnd { exited, not_started, cancelled };

struct ProgramResult {
  ProgramEnd end = ProgramEnd::not_started;
  int exit_status = -1;  // when exited; a signal's death counts as -1
};

ProgramResult run_program(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& working_folder,
                          const std::filesystem::path& log_file, const CancelCheck& cancelled);

}  // namespace tarvik
