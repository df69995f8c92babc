#pragma once
// The command line's sweeps and optimisation: the design the other options set, each point
// run on a copy of it on threads, then the table or the best design written out.

#include <functional>
#include <string>
#include <vector>

#include "cli_options.h"
#include "session/design_session.h"
#include "sweep_options.h"

namespace tarvik::cli {

struct SweepCommand {
  SweepOptions sweep;
  CliOptions base;  // the design the other options set
  // A line for standard error at once: a sweep says, before computing them, how many field
  // tables it computes and about how long that takes.
  std::function<void(const std::string& line)> tell;
};

// What a sweep or an optimisation writes: standard output, the table for --sweep-out, and the
// base design's field_notice_lines for standard error.
struct SweepOutput {
  std::string out;
  std::string table_csv;
  std::vector<std::string> notice_lines;
};

// The session a sweep's points are copies of: the program started and the other options
// applied, as a single run of the command line does; nothing is drawn. Throws UsageError as
// that run would.
DesignSession sweep_base(const CliOptions& base);

// Throws UsageError as a single run of the base design would, and when the optimiser found
// no design that keeps every limit.
SweepOutput run_sweep_command(const SweepCommand& command);

// The options that have no meaning for a sweep: throws UsageError naming the first one.
void check_sweep_base(const CliOptions& base);

}  // namespace tarvik::cli
