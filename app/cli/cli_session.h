#pragma once
// The options applied to a running program as a user's edits and clicks, in the fixed order
// of the command line, each through the same window code the desktop program runs.

#include <optional>

#include "cli_options.h"
#include "cli_printing.h"
#include "mainwin/app.h"
#include "settings/grafici.h"

namespace tarvik::cli {

struct SessionResult {
  std::optional<CursorReadout> cursor;
};

// The services of the command line's program: no window on screen, no settings.
AppServices headless_services(CliPrinting& printing);

// Throws UsageError when a print cannot be written.
SessionResult apply_options(App& app, CliPrinting& printing, const CliOptions& options);

}  // namespace tarvik::cli
