#pragma once
// The program: one design session and the windows that show it, created as the session
// creates its own. The desktop program builds one App; a test builds a fresh program in one
// line.

#include <functional>
#include <memory>

#include "core/design.h"
#include "core/store.h"
#include "mainwin/settings_store.h"
#include "plot/printing.h"
#include "session/design_application.h"
#include "session/design_session.h"
#include "session/saved_design.h"
#include "settings/simulation_windows.h"
#include "toolkit/user_dialogs.h"
#include "toolkit/window.h"
#include "toolkit/window_slot.h"

namespace tarvik {

class frmMain;
class Force;
class frmAbout;
class DesignDocument;

struct AppServices {
  // No window ever goes on screen, and nobody edits the design there, so its unsaved changes
  // are not followed.
  bool headless = false;
  SettingsStore* settings = nullptr;  // the window placement and the recent designs
  Printing* printing = nullptr;       // none: every print reports that it is unavailable
  std::function<void()> quit;         // ends the program after the closing sequence
  UserDialogs* dialogs = nullptr;     // none: nothing is asked or said
};

class App {
 public:
  explicit App(AppServices services);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The start procedure: create the designer window (its load sequence) and show it; the
  // design it shows is then the one without unsaved changes.
  void start();

  DesignSession& session() { return session_; }
  Store& store() { return session_.store(); }
  const AppServices& services() const { return services_; }
  toolkit::WindowSystem& windows() { return system_; }
  SimulationWindows& simulation() { return *simulation_; }
  DesignDocument& document() { return *document_; }

  // A design applied as the user would type and click it, then shown in the windows.
  void apply(const Design& design, Choices choices = Choices::click_each);
  // Another session's state taken over whole (a sweep's point, as it ran), its last redraw
  // shown in the windows.
  void adopt(DesignSession session);
  Design design() const { return read_design(session_); }
  // What a design file keeps of it.
  Design design_to_save() const { return saved_design(session_); }

  frmMain& main_window();
  Force& forcing_dialog();
  frmAbout& about_box();
  frmMain* existing_main_window() const;

  // What the designer's Tools menu opens; set before start(). None: there is no such menu
  // (the tests).
  using ToolOpener = std::function<void(App&)>;
  void set_sweep_window_opener(ToolOpener opener) { open_sweep_window_ = std::move(opener); }
  const ToolOpener& sweep_window_opener() const { return open_sweep_window_; }
  Force* existing_forcing_dialog() const;

 private:
  void restore_previous_run_choice();

  AppServices services_;
  DesignSession session_;
  toolkit::WindowSystem system_;
  std::unique_ptr<SimulationWindows> simulation_;
  std::unique_ptr<DesignDocument> document_;
  std::unique_ptr<toolkit::WindowSlot<frmMain>> main_;
  std::unique_ptr<toolkit::WindowSlot<Force>> force_;
  std::unique_ptr<toolkit::WindowSlot<frmAbout>> about_;
  ToolOpener open_sweep_window_;
};

}  // namespace tarvik
