#pragma once
// The figures of a session's last lasting redraw: the single stage's run, or the whole gun's.

#include "session/design_session.h"
#include "sim/quantity.h"

namespace tarvik {

ResultFigures session_figures(const DesignSession& session);

}  // namespace tarvik
