#pragma once
// The designer window's placement in the per-user settings store: four keys of twips as
// decimal text. The closing sequence writes fixed values, whatever the actual placement.

#include <string_view>

#include "mainwin/settings_store.h"
#include "toolkit/window.h"

namespace tarvik {

struct Placement {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// Left and top of the start-up placement; its size is fixed by the load sequence.
Placement start_placement(SettingsStore* settings, double width, double height);
// What a mouse press on the background restores.
Placement stored_placement(SettingsStore* settings);
void save_closing_placement(SettingsStore* settings);

// Places the window wholly inside the available area of the screen it lands on (the primary
// screen where it lands on none), its size cut to that area.
void place_window(toolkit::Window& window, const Placement& placement);

// A stored text that is wholly a finite number; anything else counts as absent.
bool parse_setting(std::string_view text, double& value);

}  // namespace tarvik
