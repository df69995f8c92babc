/*
 * Checks how a window slot creates, reuses and replaces its window, and how a window reports its
 * lifecycle. A probe window appends each callback to a log owned by the fixture, so tests can
 * compare the exact order of events. The fixture's factory numbers the windows it makes, which
 * tells a reused window from a new one.
 */
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/window_slot.h"

namespace tarvik::toolkit {
namespace {

class ProbeWindow : public Window {
 public:
  ProbeWindow(WindowSystem& system, std::vector<std::string>& log, std::function<void()> load)
      : Window(system, "probe", 3000, 2000), log_(log), load_(std::move(load)) {}
  int generation = 0;

 protected:
  void on_load() override {
    log_.push_back("load");
    if (load_) load_();
  }
  void on_activate() override { log_.push_back("activate"); }
  void on_unload() override { log_.push_back("unload"); }

 private:
  std::vector<std::string>& log_;
  std::function<void()> load_;
};

// The slot comes last because members are destroyed in reverse order, and its factory reads the
// others through the captured this.
struct Fixture {
  WindowSystem system{true};
  std::vector<std::string> log;
  int created = 0;
  std::function<void()> load;
  WindowSlot<ProbeWindow> slot{[this] {
    // The load hook is copied into the window here, so a test must set it before the first get().
    auto window = std::make_unique<ProbeWindow>(system, log, load);
    window->generation = ++created;
    return window;
  }};
};

TEST(WindowSlot, CreatesOnFirstUseHiddenAndRunsItsLoadFirst) {
  Fixture f;
  EXPECT_EQ(f.slot.existing(), nullptr);
  ProbeWindow& window = f.slot.get();
  EXPECT_FALSE(window.is_shown());
  EXPECT_EQ(f.log, std::vector<std::string>{"load"});
  EXPECT_EQ(&f.slot.get(), &window);
  EXPECT_EQ(f.created, 1);
}

TEST(WindowSlot, ANestedUseDuringTheLoadFindsTheSameWindow) {
  Fixture f;
  ProbeWindow* seen = nullptr;
  // Re-enters get() while the outer call is still loading; this passes only if the slot already
  // holds the window by then.
  f.load = [&] { seen = &f.slot.get(); };
  ProbeWindow& window = f.slot.get();
  EXPECT_EQ(seen, &window);
  EXPECT_EQ(f.created, 1);
}

TEST(Window, ShowingActivatesOnceUntilAnotherWindowIsActive) {
  Fixture f;
  ProbeWindow& window = f.slot.get();
  window.show_window();
  window.show_window();
  EXPECT_EQ(f.log, (std::vector<std::string>{"load", "activate"}));
  window.hide_window();
  window.show_window();
  EXPECT_EQ(f.log.back(), "activate");
  // Three entries means hiding logged nothing and the second showing added one more activate.
  EXPECT_EQ(f.log.size(), 3u);
}

TEST(Window, CloseBoxDiscardsAndTheNextUseCreatesAFreshWindow) {
  Fixture f;
  f.slot.get().show_window();
  f.slot.get().close_window();
  EXPECT_EQ(f.slot.existing(), nullptr);
  // No event loop runs here, so deferred deletions have to be delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(f.slot.get().generation, 2);
  EXPECT_EQ(f.log, (std::vector<std::string>{"load", "activate", "unload", "load"}));
  EXPECT_EQ(f.system.windows().size(), 1u);
}

TEST(Window, OuterSizeRoundTripsThroughTwips) {
  Fixture f;
  ProbeWindow& window = f.slot.get();
  window.set_outer_size(8565, 8940);
  // At 96 dpi a pixel is 15 twips, making 8565 twips 571 pixels; the tolerance allows one such
  // pixel of rounding.
  EXPECT_NEAR(window.outer_width(), 8565, 15);
  EXPECT_NEAR(window.outer_height(), 8940, 15);
}

}  // namespace
}  // namespace tarvik::toolkit
