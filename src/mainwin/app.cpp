#include "mainwin/app.h"

#include <QCoreApplication>
#include <QEvent>

#include "mainwin/field_tips.h"
#include "mainwin/force.h"
#include "mainwin/frm_about.h"
#include "mainwin/frm_main.h"

namespace tarvik {

App::App(AppServices services)
    : services_(std::move(services)),
      system_(services_.headless),
      simulation_(std::make_unique<SimulationWindows>(store_, system_, services_.printing)),
      main_(std::make_unique<toolkit::WindowSlot<frmMain>>(
          [this] { return std::make_unique<frmMain>(*this); })),
      force_(std::make_unique<toolkit::WindowSlot<Force>>(
          [this] { return std::make_unique<Force>(system_, store_); })),
      about_(std::make_unique<toolkit::WindowSlot<frmAbout>>(
          [this] { return std::make_unique<frmAbout>(system_); })) {
  system_.on_window_made(show_field_help);
}

// The windows go before the hub and the window system they were made with, those discarded
// by their close box too, which otherwise would wait for the event loop.
App::~App() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  about_.reset();
  force_.reset();
  main_.reset();
  simulation_.reset();
}

void App::start() {
  main_window().show_window();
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
