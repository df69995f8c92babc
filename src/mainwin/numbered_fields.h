#pragma once
// The text fields TextN of every window, found by the window's kind and the number N: the
// design's values and the help of the fields are both addressed this way.

#include "core/design.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace tarvik {

// The field TextN of `window`; none when there is no window, it is of another kind than
// `kind`, or it has no field N.
toolkit::TextField* numbered_field(toolkit::Window* window, DesignWindow kind, int number);

}  // namespace tarvik
