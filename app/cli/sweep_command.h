#pragma once
// The command line's sweeps and optimisation: the points run by worker processes, each
// started once as this program in its worker mode with the other options, then the table or
// the best design written out.

#include <ostream>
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

// Returns the exit status: 0, or 1 when the optimiser found no design that keeps every
// limit (the one that breaks them least is written all the same; one line on `err`).
// Throws UsageError for an output file that cannot be written, WorkerFailure.
int run_sweep_command(const SweepCommand& command, std::ostream& out, std::ostream& err);

// The options that have no meaning for a sweep: throws UsageError naming the first one.
void check_sweep_base(const CliOptions& base);

}  // namespace tarvik::cli
