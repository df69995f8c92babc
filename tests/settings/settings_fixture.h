#pragma once
// A fresh set of simulation windows over a session whose store is as start-up leaves it,
// with a printer that records its pages. The windows are created on first use, as in the
// program; started() runs the first redraw, which creates the simulation and projectile
// windows hidden.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <memory>
#include <string>
#include <vector>

#include "plot/printing.h"
#include "recording_surface.h"
#include "session/design_session.h"
#include "settings/bh.h"
#include "settings/ctrl.h"
#include "settings/dina.h"
#include "settings/grafici.h"
#include "settings/simulation_windows.h"
#include "sim/support/default_store.h"
#include "toolkit/window.h"

namespace tarvik::testing {

class RecordingPrinting final : public Printing {
 public:
  bool cancel = false;
  bool page_fails = false;
  std::vector<std::string> failures;
  std::vector<bool> colour_modes;
  int documents_ended = 0;

  std::unique_ptr<PageSurface> open_graph_page() override {
    if (cancel) return nullptr;
    return std::make_unique<ObservedPage>(*this, !page_fails);
  }
  std::unique_ptr<TextPrinter> open_text_printer() override { return nullptr; }
  void report_failure(std::string_view message) override { failures.emplace_back(message); }

 private:
  // Tells the printer what happened to it before it goes away with the print command.
  class ObservedPage final : public BasicRecordingSurface<PageSurface> {
   public:
    ObservedPage(RecordingPrinting& printing, bool ok) : printing_(printing), ok_(ok) {}
    void set_colour_mode(bool colour) override { printing_.colour_modes.push_back(colour); }
    bool end_document() override {
      ++printing_.documents_ended;
      return ok_;
    }

   private:
    RecordingPrinting& printing_;
    bool ok_;
  };
};

class WindowsTest : public ::testing::Test {
 protected:
  explicit WindowsTest(bool headless = true) : system_(headless) {
    session_.store() = default_store();
  }
  ~WindowsTest() override {
    // Windows discarded by their close box are deleted by the event loop; let it happen
    // while the window system still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The first redraw of the program, which creates the simulation and projectile windows.
  void started() {
    windows_->act([](DesignSession& session) { session.draw_graph(); });
  }
  void discard_closed_windows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  Grafici& grafici() { return windows_->grafici(); }
  ctrl& dialog() { return windows_->topology_dialog(); }
  dina& projectile() { return windows_->projectile_window(); }
  bh& editor() { return windows_->curve_editor(); }
  long redraws() const { return windows_->redraws(); }

  DesignSession session_;
  Store& store_ = session_.store();
  toolkit::WindowSystem system_;
  RecordingPrinting printing_;
  std::unique_ptr<SimulationWindows> windows_ =
      std::make_unique<SimulationWindows>(session_, system_, &printing_);
};

// The same on screen (the offscreen platform), where windows receive resize events.
class ShownWindowsTest : public WindowsTest {
 protected:
  ShownWindowsTest() : WindowsTest(false) {}
};

}  // namespace tarvik::testing
