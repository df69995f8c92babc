#pragma once
// tarvik-rlc-cli as a function: the program's start-up in a design session, the options
// applied as a user's edits and clicks in their fixed order, then the outputs. Returns the
// exit status: 0, or 2 for a bad command line or an optimisation that found no design that
// keeps every limit (one line on `err`, nothing on `out`).

#include <ostream>
#include <string>
#include <vector>

namespace tarvik::cli {

int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvik::cli
