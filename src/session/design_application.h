#pragma once
// A design applied to a session and read back from it, both walking the design table.
//
// Applying is a user's session: each value the design holds goes into its control in the
// table's order, a text as one edit of the whole field, a choice as a click, through the same
// events the desktop program raises; values the design does not hold stay as they are. The
// values the last run took that a design file holds go in last.
// Reading back gives every value as the windows show it, those of hidden or disabled dialogs
// included; a window that does not exist shows what it would show when created.

#include "core/design.h"
#include "session/design_session.h"

namespace tarvik {

// How the option buttons of the design's choices are clicked: each one named, as the command
// line's options click them (a click on a selected button raises its event), or only where
// the choice differs, as a user opening a design file changes what is not yet so.
enum class Choices { click_each, change_only };

void apply_design(DesignSession& session, const Design& design,
                  Choices choices = Choices::click_each);

// With 2 or more stages the design holds every later stage's values too.
Design read_design(const DesignSession& session);
// Every stage key of stage K as the stage holds it; a trigger that follows its default as "".
Design read_stage(const DesignSession& session, std::size_t stage);

}  // namespace tarvik
