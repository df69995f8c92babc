#pragma once
// tarvik-rlc-cli as a function: the program's start-up on hidden windows, the options applied
// as a user's edits and clicks in their fixed order, then the outputs. Returns the exit
// status: 0, or 2 for a bad command line (one line on `err`, nothing on `out`).
// Needs a QApplication.

#include <ostream>
#include <string>
#include <vector>

namespace tarvik::cli {

// `worker_program`: the program a sweep starts in its worker mode, this one by default.
int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const std::string& worker_program = "/proc/self/exe");

}  // namespace tarvik::cli
