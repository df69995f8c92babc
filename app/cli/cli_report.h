#pragma once
// What the command line prints on standard output: one JSON object, or a readable summary.

#include <optional>
#include <string>

#include "cli_session.h"
#include "plot/annotations.h"
#include "session/design_session.h"

namespace tarvik::cli {

// `layout`: where the last redraw's texts went on the graphs; none where nothing was drawn.
std::string json_document(const DesignSession& session, const AnnotationLayout& layout,
                          const std::optional<CursorReadout>& cursor);
std::string readable_summary(const DesignSession& session,
                             const std::optional<CursorReadout>& cursor);

}  // namespace tarvik::cli
