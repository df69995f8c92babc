#pragma once
// A design applied to the running program and read back from its windows, both walking the
// design table.
//
// Applying is a user's session: each value the design holds goes into its control in the
// table's order, a text as one edit of the whole field, a choice as a click, through the
// same events the desktop program raises; values the design does not hold stay as they are.
// Reading back gives every value as the windows show it, those of hidden or disabled
// dialogs included; a window that does not exist shows what it would show when created.

#include "core/design.h"
#include "mainwin/app.h"

namespace tarvik {

void apply_design(App& app, const Design& design);

Design read_design(App& app);

}  // namespace tarvik
