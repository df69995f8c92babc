#pragma once
// A window that shows one window of a design session. It keeps the widgets and sends the
// user's actions on them to the session; the session decides whether the window exists, is
// shown or is active, and each window shows the session's state of its own form.

#include <string_view>

#include "core/design.h"
#include "session/design_session.h"
#include "toolkit/window.h"

namespace tarvik {

class SimulationWindows;

class SessionWindow : public toolkit::Window {
 public:
  SessionWindow(SimulationWindows& views, DesignWindow kind, std::string_view caption,
                double client_width, double client_height);

  DesignWindow kind() const { return kind_; }
  // Shows what the session holds for this window; called only while its form exists.
  virtual void show_form(const DesignSession& session) = 0;

  void show_window() override;
  void hide_window() override;
  void close_window() override;

 protected:
  void on_activate() override;

  SimulationWindows& views_;

 private:
  DesignWindow kind_;
};

}  // namespace tarvik
