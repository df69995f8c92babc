#include "mainwin/app.h"

#include <QCoreApplication>
#include <QEvent>

#include "mainwin/design_document.h"
#include "mainwin/field_tips.h"
#include "mainwin/force.h"
#include "mainwin/frm_about.h"
#include "mainwin/frm_main.h"

namespace tarvik {

App::App(AppServices services)
    : services_(std::move(services)),
      system_(services_.headless),
      simulation_(std::make_unique<SimulationWindows>(store_, system_, services_.printing,
                                                      services_.dialogs)),
      document_(std::make_unique<DesignDocument>(*this)),
      main_(std::make_unique<toolkit::WindowSlot<frmMain>>([this] {
        auto window = std::make_unique<frmMain>(*this);
        simulation_->long_runs().show_progress_in(window->sbStatusBar->run_progress());
        return window;
      })),
      force_(std::make_unique<toolkit::WindowSlot<Force>>(
          [this] { return std::make_unique<Force>(system_, store_); })),
      about_(std::make_unique<toolkit::WindowSlot<frmAbout>>(
          [this] { return std::make_unique<frmAbout>(system_); })) {
  system_.on_window_made(show_field_help);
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

void App::start() {
  main_window().show_window();
  if (!services_.headless) document_->start();
}

frmMain& App::main_window() {
  return main_->get();
}

Force& App::forcing_dialog() {
  return force_->get();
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
