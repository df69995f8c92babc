#pragma once
// Menu bars of the settings windows. Captions are the program's own texts; an ampersand in
// them is a character to show, not a keyboard mnemonic.

#include <QAction>
#include <QMenu>
#include <functional>
#include <string_view>

#include "toolkit/window.h"

namespace tarvik {

// The captions the two graph windows' menu bars share; their black-and-white items differ.
inline constexpr const char* kFileMenu = "File";
inline constexpr const char* kQuitItem = "Quit";
inline constexpr const char* kPrintMenu = "Print";
inline constexpr const char* kColourItem = "Color Printer";
// The simulation window's menu that holds the toggle of the previous run behind the graphs.
inline constexpr const char* kViewMenu = "View";
inline constexpr const char* kPreviousRunItem = "Previous Run Behind";

QMenu* add_menu(toolkit::Window& window, std::string_view caption);
QAction* add_menu_item(QMenu* menu, std::string_view caption, std::function<void()> handler);
// Grows the window by the menu bar's height, so that its client area keeps the designed size.
void make_room_for_menu_bar(toolkit::Window& window);

}  // namespace tarvik
