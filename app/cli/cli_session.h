#pragma once
// The options applied to the command line's session as a user's edits and clicks, in the fixed
// order of the command line, each through the session's call for it.

#include <optional>
#include <string>
#include <vector>

#include "cli_options.h"
#include "graph_outputs.h"
#include "session/design_session.h"
#include "staged_outputs.h"

namespace tarvik::cli {

// The readout lines of both graphs at the cursor's time.
struct CursorReadout {
  ReadoutLines circuit;
  ReadoutLines projectile;
};

struct SessionResult {
  std::optional<CursorReadout> cursor;
};

// `graphs`: where the graphs are drawn, none where no output needs them; `outputs`: where
// the prints go first. Throws UsageError when a print cannot be written or the field table
// cannot be had.
SessionResult apply_options(DesignSession& session, GraphOutputs* graphs,
                            const StagedOutputs& outputs, const CliOptions& options);

// What the field solver's errors and lines on standard error begin with.
inline constexpr std::string_view kFieldSolverOption = "--model field-solver: ";

// The field solver's lines about its cache, as standard error shows them after the outputs
// of a run that succeeded.
std::vector<std::string> field_notice_lines(const DesignSession& session);

}  // namespace tarvik::cli
