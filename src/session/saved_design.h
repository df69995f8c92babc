#pragma once
// The design a design file keeps.

#include "core/design.h"
#include "session/design_session.h"

namespace tarvik {

// The design as read back, with the values the last run took where opening it in a new
// session would leave others in the store: the edits that led here decide them, and typing
// keeps deciding them so.
Design saved_design(const DesignSession& session);

}  // namespace tarvik
