#pragma once
// Runs that would not end in reasonable time, refused before anything runs: every redraw that
// the command line's edits of the time step and the timescale raise, in the fixed order (the
// design file's, then the options'), and then each sweep point, or the ends of the optimiser's
// ranges, typed on top of the design they leave.

#include "cli_options.h"
#include "sweep_options.h"

namespace tarvik::cli {

// Throws UsageError naming the option whose edit raises such a run, and its steps.
void check_run_lengths(const CliOptions& base, const SweepOptions& sweep);

}  // namespace tarvik::cli
