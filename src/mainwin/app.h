#pragma once
// The program: the shared store and every window, created on first use. The desktop program
// and the command line each build one App; a test builds a fresh program in one line.

#include <functional>
#include <memory>

#include "core/store.h"
#include "mainwin/settings_store.h"
#include "plot/printing.h"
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
  // No window ever goes on screen (the command line), and nobody edits the design there, so
  // its unsaved changes are not followed.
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

  Store& store() { return store_; }
  const AppServices& services() const { return services_; }
  toolkit::WindowSystem& windows() { return system_; }
  SimulationWindows& simulation() { return *simulation_; }
  DesignDocument& document() { return *document_; }

  frmMain& main_window();
  Force& forcing_dialog();
  frmAbout& about_box();
  frmMain* existing_main_window() const;
  Force* existing_forcing_dialog() const;

 private:
  AppServices services_;
  Store store_;
  toolkit::WindowSystem system_;
  std::unique_ptr<SimulationWindows> simulation_;
  std::unique_ptr<DesignDocument> document_;
  std::unique_ptr<toolkit::WindowSlot<frmMain>> main_;
  std::unique_ptr<toolkit::WindowSlot<Force>> force_;
  std::unique_ptr<toolkit::WindowSlot<frmAbout>> about_;
};

}  // namespace tarvik
