#pragma once
// The help of the field table shown on the controls: each window, once made, gets on every
// input and result control the tip of its design key or result name. The text is the
// control's What's This help and shows as its tooltip while the control has no tip of its
// own (a field that is using a replacement for a typed text names that replacement first).

#include <QWidget>
#include <string_view>
#include <vector>

#include "core/design.h"
#include "toolkit/window.h"

namespace tarvik {

void show_field_help(toolkit::Window& window);

// The widgets of `control` (its number N for TextN) in `window`; empty when the window is of
// another kind. A choice names every button of its group.
std::vector<QWidget*> help_widgets(toolkit::Window& window, DesignWindow kind,
                                   std::string_view control, int number);

}  // namespace tarvik
