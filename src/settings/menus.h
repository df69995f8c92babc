#pragma once
// Menu bars of the settings windows. Captions are the program's own texts; an ampersand in
// them is a character to show, not a keyboard mnemonic.

#include <QAction>
#include <QMenu>
#include <functional>
#include <string_view>

#include "core/toolkit/window.h"

namespace tarvik {

QMenu* add_menu(toolkit::Window& window, std::string_view caption);
QAction* add_menu_item(QMenu* menu, std::string_view caption, std::function<void()> handler);
// Grows the window by the menu bar's height, so that its client area keeps the designed size.
void make_room_for_menu_bar(toolkit::Window& window);

}  // namespace tarvik
