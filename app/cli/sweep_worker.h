#pragma once
// The worker's mode of the command line: the program started once with the design the other
// options set, then each request line on `in` (see sweep/point_protocol.h) answered with one
// line on `out`, until `in` ends.

#include <istream>
#include <ostream>

#include "cli_options.h"
#include "sweep_session.h"

namespace tarvik::cli {

// A worker reports nothing but the run's figures: from here on the process shows nothing and
// places no text (toolkit::stop_placing_texts), its base state included, so every point's
// copy starts from a smaller program (no pictures to copy, no text shaped in the base).
SweepSession worker_session(const CliOptions& base);

// Returns the exit status, 0.
int run_sweep_worker(const CliOptions& base, std::istream& in, std::ostream& out);

}  // namespace tarvik::cli
