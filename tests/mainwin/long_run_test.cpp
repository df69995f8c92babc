// Long runs on the program on screen: they show their progress in the designer window's
// status bar, take the window system's events meanwhile and end, cancelled, on Esc, on the
// Cancel button or on a close, as a run stopped "cancelled by the user". The runs here count
// as long from their first look at the clock, so that a few thousand steps are enough.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTest>
#include <functional>
#include <string>

#include "program.h"
#include "settings/grafici.h"
#include "settings/long_runs.h"

namespace tarvik::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kStopped = "Run stopped: cancelled by the user";
// 20 million steps of 1 us: long enough for any cancel to end it far from its end.
constexpr const char* kLongTimescale = "20000000";
constexpr long long kLongSteps = 20000000;
// Taken in full, yet long enough to take events: a few hundred blocks.
constexpr const char* kShortTimescale = "200000";
constexpr long long kShortSteps = 200000;

// The program on screen (offscreen), started, with runs long from their first clock reading.
struct OnScreen {
  explicit OnScreen(bool on_screen = true) : program(nullptr, !on_screen) {
    program.app.simulation().long_runs().set_pacing({0ms, 0ms});
    // The long timescales typed here are unsaved edits: a close discards them.
    program.dialogs.unsaved_answer = UnsavedAnswer::discard;
    program.start();
    settle();
  }
  // Handles what showing windows left for the event loop, so that no run takes it.
  static void settle() { QCoreApplication::processEvents(); }
  frmMain& main() { return program.main(); }
  Grafici& grafici() { return program.app.simulation().grafici(); }
  RunProgressPanel& panel() { return *main().sbStatusBar->run_progress(); }
  const RedrawRecord& last_redraw() { return program.app.simulation().last_redraw(); }
  long redraws() { return program.app.simulation().redraws(); }
  // The redraw a new timescale starts, with `during` run from inside its run, by its first
  // taking of events.
  void run_timescale(const char* timescale, const std::function<void()>& during) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), during, Qt::QueuedConnection);
    grafici().Text2.set_text(timescale);
  }

  Program program;
};

void post_key(QWidget* receiver, Qt::Key key, const char* text = "") {
  QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
}

struct Arrival {
  const char* name;
  const char* timescale;
  void (*arrive)(OnScreen&);  // from inside the run
  bool cancels;
};

class WhatArrivesDuringALongRun : public ::testing::TestWithParam<Arrival> {};

TEST_P(WhatArrivesDuringALongRun, CancelsItOrIsDiscarded) {
  const Arrival& row = GetParam();
  OnScreen p;
  const std::string turns = p.main().Text1.text();
  bool progress_shown = false;
  int percent = -1;
  p.run_timescale(row.timescale, [&] {
    progress_shown = !p.panel().isHidden();
    percent = p.panel().progress_bar()->value();
    row.arrive(p);
  });

  EXPECT_TRUE(progress_shown);
  EXPECT_GE(percent, 0);
  EXPECT_LT(percent, 100);
  EXPECT_TRUE(p.panel().isHidden());
  const RedrawRecord& redraw = p.last_redraw();
  ASSERT_FALSE(redraw.texts.circuit.empty());
  const std::string& last_text = redraw.texts.circuit.back().text;
  if (row.cancels) {
    EXPECT_EQ(redraw.summary.stop_reason, "cancelled by the user");
    EXPECT_EQ(last_text, kStopped);
    EXPECT_GT(redraw.summary.steps, 0);
    EXPECT_LT(redraw.summary.steps, kLongSteps);
  } else {
    EXPECT_TRUE(redraw.summary.stop_reason.empty());
    EXPECT_NE(last_text, kStopped);
    EXPECT_EQ(redraw.summary.steps, kShortSteps);
  }
  // Nothing else of what arrived took effect, neither during the run nor afterwards.
  QCoreApplication::processEvents();
  EXPECT_EQ(p.main().Text1.text(), turns);
  EXPECT_FALSE(p.grafici().is_shown());
  EXPECT_EQ(p.program.quits, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhatArrivesDuringALongRun,
    ::testing::Values(
        Arrival{"escape_in_the_timescale", kLongTimescale,
                [](OnScreen& p) { post_key(p.grafici().Text2.widget(), Qt::Key_Escape); }, true},
        Arrival{"escape_in_the_designer_window", kLongTimescale,
                [](OnScreen& p) { post_key(p.main().Text1.widget(), Qt::Key_Escape); }, true},
        Arrival{"cancel_clicked", kLongTimescale,
                [](OnScreen& p) { QTest::mouseClick(p.panel().cancel_button(), Qt::LeftButton); },
                true},
        // Rejected: input that would start another redraw inside this one.
        Arrival{"typing_in_the_designer_window", kShortTimescale,
                [](OnScreen& p) { post_key(p.main().Text1.widget(), Qt::Key_5, "5"); }, false},
        Arrival{"click_on_show", kShortTimescale,
                [](OnScreen& p) { QTest::mouseClick(p.main().Option1.widget(), Qt::LeftButton); },
                false}),
    [](const ::testing::TestParamInfo<Arrival>& p) { return std::string(p.param.name); });

TEST(LongRun, ACloseOfTheDesignerWindowCancelsItAndEndsTheProgramAfterwards) {
  OnScreen p;
  p.run_timescale(kLongTimescale, [&] { p.main().close(); });
  EXPECT_EQ(p.last_redraw().summary.stop_reason, "cancelled by the user");
  // The close waited for the run to end.
  EXPECT_EQ(p.program.quits, 0);
  EXPECT_NE(p.program.app.existing_main_window(), nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(p.program.quits, 1);
  EXPECT_EQ(p.program.app.existing_main_window(), nullptr);
}

TEST(LongRun, TheClosingSequenceAfterALongRunDoesNotRunAnotherToItsEnd) {
  OnScreen p;
  p.run_timescale(kLongTimescale, [&] { post_key(p.grafici().Text2.widget(), Qt::Key_Escape); });
  const long before = p.redraws();
  p.main().mnuFileExit->trigger();
  EXPECT_EQ(p.program.quits, 1);
  // The simulation window's unload creates the projectile window again, which redraws.
  EXPECT_GT(p.redraws(), before);
  EXPECT_EQ(p.last_redraw().summary.stop_reason, "cancelled by the user");
  EXPECT_LT(p.last_redraw().summary.steps, kLongSteps);
}

TEST(LongRun, AnActivationDuringItIsHandledAfterIt) {
  OnScreen p;
  p.main().Option1.widget()->click();  // the simulation window shown and active
  p.settle();
  const long calculations = p.program.app.session().calculations();
  p.run_timescale(kShortTimescale, [&] {
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&p.main(), &activation);
  });
  EXPECT_EQ(p.program.app.session().calculations(), calculations);
  QCoreApplication::processEvents();
  EXPECT_EQ(p.program.app.session().calculations(), calculations + 1);
}

TEST(LongRun, ARedrawAskedForDuringItIsDoneAfterIt) {
  OnScreen p;
  p.main().Option1.widget()->click();  // the simulation window shown
  p.settle();
  const long before = p.redraws();
  p.run_timescale(kShortTimescale, [&] {
    // What a resize by the user does: lay out the window and redraw.
    QResizeEvent resize(p.grafici().size(), p.grafici().size());
    QCoreApplication::sendEvent(&p.grafici(), &resize);
  });
  EXPECT_EQ(p.redraws(), before + 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(p.redraws(), before + 2);
  EXPECT_EQ(p.last_redraw().summary.steps, kShortSteps);
}

RunProgressPanel* panel_over(QWidget& window) {
  for (QObject* child : window.children()) {
    if (auto* panel = dynamic_cast<RunProgressPanel*>(child)) return panel;
  }
  return nullptr;
}

// The window being used shows the progress and a Cancel button as well, laid over it.
TEST(LongRun, TheWindowBeingUsedShowsItsProgressAndCancelsIt) {
  OnScreen p;
  p.main().Option1.widget()->click();  // the simulation window shown and active
  p.settle();
  ASSERT_EQ(QApplication::activeWindow(), &p.grafici());
  bool both_shown = false;
  p.run_timescale(kLongTimescale, [&] {
    RunProgressPanel* over = panel_over(p.grafici());
    ASSERT_NE(over, nullptr);
    both_shown = over->isVisible() && !p.panel().isHidden();
    QTest::mouseClick(over->cancel_button(), Qt::LeftButton);
  });
  EXPECT_TRUE(both_shown);
  EXPECT_EQ(p.last_redraw().summary.stop_reason, "cancelled by the user");
  const RunProgressPanel* over = panel_over(p.grafici());
  ASSERT_NE(over, nullptr);
  EXPECT_TRUE(over->isHidden());
  EXPECT_TRUE(QRect(QPoint(), p.grafici().size()).contains(over->geometry()));
  EXPECT_EQ(panel_over(p.main()), nullptr);
}

TEST(LongRun, WithoutWindowsOnScreenTakesNoEventsAndShowsNothing) {
  OnScreen p(false);
  post_key(p.grafici().Text2.widget(), Qt::Key_Escape);
  p.grafici().Text2.set_text(kShortTimescale);
  EXPECT_TRUE(p.last_redraw().summary.stop_reason.empty());
  EXPECT_EQ(p.last_redraw().summary.steps, kShortSteps);
  EXPECT_TRUE(p.panel().isHidden());
  QCoreApplication::processEvents();
}

}  // namespace
// A time step that would take billions of steps is asked about before anything runs; a No
// leaves the graphs as they were.
TEST(LongRun, ARunTooLongToEndIsAskedAboutFirst) {
  Program program;
  program.start();
  Grafici& graph = program.app.simulation().grafici();
  const long before = program.app.simulation().redraws();
  program.dialogs.confirm_answer = false;
  graph.Text1.set_text("0.000001");
  ASSERT_EQ(program.dialogs.confirm_questions.size(), 1u);
  EXPECT_NE(program.dialogs.confirm_questions.front().find("5000000000 steps"), std::string::npos)
      << program.dialogs.confirm_questions.front();
  EXPECT_EQ(program.app.simulation().redraws(), before);
}

}  // namespace tarvik::testing
