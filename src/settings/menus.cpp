/*
 * Builds a window's menus, with both add functions passing their captions through the same
 * escaping step.
 */
#include "settings/menus.h"

#include <QMenuBar>

#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

// Qt shows a doubled ampersand as one, so "A&B" is handed over as "A&&B".
QString shown_as_is(std::string_view caption) {
  return toolkit::to_qstring(caption).replace(QStringLiteral("&"), QStringLiteral("&&"));
}

}  // namespace

QMenu* add_menu(toolkit::Window& window, std::string_view caption) {
  return window.menuBar()->addMenu(shown_as_is(caption));
}

QAction* add_menu_item(QMenu* menu, std::string_view caption, std::function<void()> handler) {
  QAction* item = menu->addAction(shown_as_is(caption));
  QObject::connect(item, &QAction::triggered, item, [handler = std::move(handler)] { handler(); });
  return item;
}

// Each call adds the height again, so it belongs once, after the menus are in the bar.
void make_room_for_menu_bar(toolkit::Window& window) {
  window.resize(window.width(), window.height() + window.menuBar()->sizeHint().height());
}

}  // namespace tarvik
