#include "mainwin/app.h"

#include <QCoreApplication>
#include <QEvent>

#include "mainwin/design_document.h"
#include "mainwin/field_tips.h"
#include "mainwin/force.h"
#include "mainwin/frm_about.h"
#include "mainwin/frm_main.h"
#include "mainwin/frm_main_layout.h"
#include "mainwin/placement.h"
#include "mainwin/program_title.h"

namespace tarvik {

App::App(AppServices services)
    : services_(std::move(services)),
      system_(services_.headless),
      simulation_(std::make_unique<SimulationWindows>(session_, system_, services_.printing,
                                                      services_.dialogs)),
      document_(std::make_unique<DesignDocument>(*this)),
      main_(std::make_unique<toolkit::WindowSlot<frmMain>>([this] {
        auto window = std::make_unique<frmMain>(*this);
        place_window(*window, start_placement(services_.settings, main_layout::kStartWidth,
                                              main_layout::kStartHeight));
        simulation_->long_runs().show_progress_in(window->sbStatusBar->run_progress());
        return window;
      })),
      force_(std::make_unique<toolkit::WindowSlot<Force>>(
          [this] { return std::make_unique<Force>(*simulation_); })),
      about_(std::make_unique<toolkit::WindowSlot<frmAbout>>(
          [this] { return std::make_unique<frmAbout>(system_); })) {
  restore_previous_run_choice();
  simulation_->set_page_header([this] { return main_window().report_page_header(); });
  simulation_->add_windows(DesignWindow::designer, session_window_slot(*main_));
  simulation_->add_windows(DesignWindow::forcing, session_window_slot(*force_));
  system_.on_window_made(show_field_help);
  // The About box is none of the design's windows: returning from it activates anew.
  system_.on_activated([this](toolkit::Window& window) {
    if (!dynamic_cast<SessionWindow*>(&window)) session_.activate_other();
  });
}

// The windows go before the hub and the window system they were made with, those discarded
// by their close box too, which otherwise would wait for the event loop. The document stops
// comparing first: windows going away are no edits.
App::~App() {
  simulation_->set_edit_listener(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  about_.reset();
  force_.reset();
  main_.reset();
  simulation_.reset();
}

// The simulation window's toggle of the previous run is kept in the per-user settings.
void App::restore_previous_run_choice() {
  SettingsStore* settings = services_.settings;
  if (!settings) return;
  simulation_->restore_previous_run(
      settings->get(kProgramTitle, kSettingsSection, kPreviousRunKey, "0") == "1");
  simulation_->set_previous_run_listener([settings](bool shown) {
    settings->save(kProgramTitle, kSettingsSection, kPreviousRunKey, shown ? "1" : "0");
  });
}

void App::start() {
  simulation_->act([](DesignSession& session) { session.start(); });
  if (!services_.headless) document_->start();
}

void App::apply(const Design& design, Choices choices) {
  simulation_->act([&](DesignSession& session) { apply_design(session, design, choices); });
}

void App::adopt(DesignSession session) {
  simulation_->adopt(std::move(session));
}

frmMain& App::main_window() {
  simulation_->act([](DesignSession& session) { session.use(DesignWindow::designer); });
  return *main_->existing();
}

Force& App::forcing_dialog() {
  simulation_->act([](DesignSession& session) { session.use(DesignWindow::forcing); });
  return *force_->existing();
}

frmAbout& App::about_box() {
  return about_->get();
}

frmMain* App::existing_main_window() const {
  return main_->existing();
}

Force* App::existing_forcing_dialog() const {
  return force_->existing();
}

}  // namespace tarvik
