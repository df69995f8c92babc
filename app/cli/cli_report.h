#pragma once
// What the command line prints on standard output: one JSON object, or a readable summary.

#include <optional>
#include <string>

#include "mainwin/app.h"
#include "settings/grafici.h"

namespace tarvik::cli {

std::string json_document(App& app, const std::optional<CursorReadout>& cursor);
std::string readable_summary(App& app, const std::optional<CursorReadout>& cursor);

}  // namespace tarvik::cli
