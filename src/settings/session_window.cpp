/*
 * Turns a window's show, hide, close and activation into session calls through act(), whose
 * mirror() and place() then bring the real windows in line.
 */
#include "settings/session_window.h"

#include "settings/simulation_windows.h"

namespace tarvik {

SessionWindow::SessionWindow(SimulationWindows& views, DesignWindow kind, std::string_view caption,
                             double client_width, double client_height)
    : Window(views.system(), caption, client_width, client_height), views_(views), kind_(kind) {}

void SessionWindow::show_window() {
  views_.act([this](DesignSession& session) { session.show(kind_); });
}

void SessionWindow::hide_window() {
  views_.act([this](DesignSession& session) { session.hide(kind_); });
}

void SessionWindow::close_window() {
  // If the session drops this form, mirror() discards this window within act(), so no member is
  // touched afterwards.
  views_.act([this](DesignSession& session) { session.close(kind_); });
}

void SessionWindow::on_activate() {
  views_.act([this](DesignSession& session) { session.activate(kind_); });
}

}  // namespace tarvik
