#pragma once
// The placement rule (core/screen_placement) applied to a window of the program: its frame
// inside the available area of its screen, clear of the windows to keep clear, the most
// important first. A window not yet shown has no frame of its own yet: it takes that of a
// window that has one, or a classic window's.

#include <QWidget>
#include <vector>

namespace tarvik::toolkit {

void fit_on_screen(QWidget& window, const std::vector<const QWidget*>& keep_clear);

}  // namespace tarvik::toolkit
