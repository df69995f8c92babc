#pragma once
// The worker's mode of the command line: the program started once with the design the other
// options set, then each request line on `in` (see sweep/point_protocol.h) answered with one
// line on `out`, until `in` ends.

#include <istream>
#include <ostream>

#include "cli_options.h"

namespace tarvik::cli {

// Returns the exit status, 0.
int run_sweep_worker(const CliOptions& base, std::istream& in, std::ostream& out);

}  // namespace tarvik::cli
