#pragma once
// The command line's sweeps and optimisation: the points run by worker processes, each
// started once as this program in its worker mode with the other options, then the table or
// the best design written out.

#include <string>
#include <vector>

#include "cli_options.h"
#include "sweep_options.h"

namespace tarvik::cli {

struct SweepCommand {
  SweepOptions sweep;
  CliOptions base;                // the design the other options set
  std::vector<std::string> rest;  // the other options, as given
  std::string worker_program;     // the program started in the worker mode
};

// What a sweep or an optimisation writes: standard output, the table for --sweep-out, and
// the exit status with its line for standard error. The status is 0, or 1 when the optimiser
// found no design that keeps every limit (the one that breaks them least is written all
// the same).
struct SweepOutput {
  std::string out;
  std::string table_csv;
  int status = 0;
  std::string error_line;
};

// Throws WorkerFailure.
SweepOutput run_sweep_command(const SweepCommand& command);

// The options that have no meaning for a sweep: throws UsageError naming the first one.
void check_sweep_base(const CliOptions& base);

}  // namespace tarvik::cli
