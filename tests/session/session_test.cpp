// The design session as the windows' events drive it: field rules with their nested edits,
// redraw counts, window lifecycles, prints, and copies that are the same program bit for bit.
#include "session/design_session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "plot/graph.h"
#include "recording_surface.h"
#include "session/design_application.h"
#include "session/run_length.h"

namespace tarvik {
namespace {

bool same_store(const Store& a, const Store& b) {
  return std::memcmp(&a, &b, sizeof(Store)) == 0;
}

DesignSession started() {
  DesignSession session;
  session.start();
  return session;
}

Design design_of(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  Design design;
  for (const auto& [key, value] : values) design.set(key, value);
  return design;
}

struct RuleCase {
  DesignWindow window;
  int number;
  const char* typed;
  const char* kept;  // the text the field holds once its rule has run
  long redraws;      // complete redraws the edit runs, nested ones included
};

class FieldRule : public ::testing::TestWithParam<RuleCase> {};

// A replacement is an edit of its own: its change runs the rule and the redraws nested.
TEST_P(FieldRule, KeepsTheRulesTextAfterItsNestedEdits) {
  const RuleCase& c = GetParam();
  DesignSession session = started();
  session.use(c.window);
  const long before = session.redraws();
  session.edit(c.window, c.number, c.typed);
  EXPECT_EQ(*session.text(c.window, c.number), c.kept);
  EXPECT_EQ(session.redraws() - before, c.redraws);
}

INSTANTIATE_TEST_SUITE_P(Rules, FieldRule,
                         ::testing::Values(RuleCase{DesignWindow::designer, 1, "330", "330", 1},
                                           RuleCase{DesignWindow::designer, 1, "320", "320", 0},
                                           RuleCase{DesignWindow::designer, 1, "0", "1", 2},
                                           RuleCase{DesignWindow::designer, 1, "abc", "1", 2},
                                           RuleCase{DesignWindow::designer, 1, "99999", "5000", 2},
                                           RuleCase{DesignWindow::designer, 2, "0", "1", 2},
                                           RuleCase{DesignWindow::designer, 7, "-1", "0.01", 2},
                                           RuleCase{DesignWindow::designer, 3, "0", "0", 1},
                                           RuleCase{DesignWindow::simulation, 1, "0", "0.1", 2},
                                           RuleCase{DesignWindow::simulation, 2, "3000", "3000", 1},
                                           RuleCase{DesignWindow::forcing, 1, "0", "0.001", 0},
                                           RuleCase{DesignWindow::projectile, 1, "6", "6", 1}));

TEST(Session, ForcedValuesAreLimitedAndStored) {
  DesignSession session = started();
  session.edit(DesignWindow::forcing, 2, "-4");
  EXPECT_EQ(session.forcing()->texts(2), "0.001");
  EXPECT_EQ(session.store().ForcedResistance, 0.001);
  EXPECT_EQ(session.store().Resistance, 0.001);
}

// Each maximum of the projectile graph writes its minimum, whose change runs the rule once
// more, nested, with the same texts.
TEST(Session, ProjectileMaximaWriteTheirMinima) {
  DesignSession session = started();
  session.edit(DesignWindow::projectile, 10, "50");
  EXPECT_EQ(session.projectile()->texts(11), "-50");
  EXPECT_EQ(session.store().ForceMin, -50);
  EXPECT_EQ(session.store().ForceMax, 50);
}

// Closing the projectile window clears the projectile box; the next use creates it afresh,
// with the entries it was closed with, and its load redraws from them.
TEST(Session, AClosedProjectileWindowComesBackWithItsEntries) {
  DesignSession session = started();
  session.click(SessionControl::projectile);
  session.edit(DesignWindow::projectile, 3, "10");
  session.click(SessionControl::auto_speed);
  session.click_model(MagnetizationModel::hyperbolic_tangent);
  ASSERT_TRUE(session.shown(DesignWindow::projectile));
  session.close(DesignWindow::projectile);
  EXPECT_FALSE(session.exists(DesignWindow::projectile));
  EXPECT_FALSE(session.simulation()->projectile);
  EXPECT_TRUE(session.store().NoProjectile);
  const long before = session.redraws();
  session.use(DesignWindow::projectile);
  EXPECT_EQ(session.projectile()->texts(3), "10");
  EXPECT_TRUE(session.projectile()->auto_speed);
  EXPECT_EQ(session.projectile()->selected, MagnetizationModel::hyperbolic_tangent);
  EXPECT_FALSE(session.shown(DesignWindow::projectile));
  EXPECT_EQ(session.store().ProjMass, 0.01);
  EXPECT_GT(session.redraws(), before);
}

// The other windows closed by their close box still come back with their design defaults.
TEST(Session, AClosedForcingDialogComesBackWithItsDefaults) {
  DesignSession session = started();
  session.edit(DesignWindow::forcing, 1, "7");
  session.close(DesignWindow::forcing);
  session.use(DesignWindow::forcing);
  EXPECT_EQ(session.forcing()->texts(1), "1");
}

// Choosing an arrangement writes its switch default, a change of its own, and forgets the
// switch-off placed by hand.
TEST(Session, AnArrangementsChoiceResetsItsSwitchValue) {
  DesignSession session = started();
  session.click(SessionControl::controlled_circuit);
  session.click_arrangement(2);
  EXPECT_EQ(session.switch_arrangement()->texts(1), "10");
  EXPECT_EQ(session.switch_arrangement()->switch_unit, "mOhm");
  session.place_switch_off_at(700);
  EXPECT_EQ(session.placed_switch_off(), 700);
  EXPECT_EQ(session.switch_arrangement()->texts(5), "700");
  session.click_arrangement(5);
  EXPECT_EQ(session.placed_switch_off(), std::nullopt);
  EXPECT_EQ(session.switch_arrangement()->texts(5), "");
  EXPECT_EQ(session.switch_arrangement()->multiplier, "2x");
  EXPECT_EQ(session.store().Topology, 5);
}

// A copy is the same program: the same edits give the same store, texts and redraw count as
// on the original, and neither sees the other's edits.
TEST(Session, ACopyIsTheSameProgramBitForBit) {
  DesignSession base = started();
  apply_design(base, design_of({{"projectile", "on"}, {"topology", "3"}}));
  DesignSession copy = base;
  const Design point = design_of({{"turns", "280"}, {"voltage", "350"}});
  apply_design(base, point);
  apply_design(copy, point);
  EXPECT_TRUE(same_store(base.store(), copy.store()));
  EXPECT_EQ(base.redraws(), copy.redraws());
  EXPECT_EQ(base.last_redraw().summary, copy.last_redraw().summary);
  EXPECT_EQ(read_design(base), read_design(copy));
  DesignSession other = copy;
  apply_design(other, design_of({{"turns", "400"}}));
  EXPECT_EQ(read_design(copy), read_design(base));
  EXPECT_NE(read_design(other), read_design(base));
}

// Draws the session's graphs on recording surfaces, and prints on a recording page.
class RecordingView : public SessionView {
 public:
  RunSink& redraw_started(const Store& store, const RunSetup& setup) override {
    ++redraws_seen;
    return screen.redraw_started(store, setup);
  }
  void redraw_finished(const Store& store, const RunSetup& setup,
                       const RedrawRecord& record) override {
    screen.redraw_finished(store, setup, record);
  }
  bool print_started(PrintedGraph graph, bool colour) override {
    screen.start_print(page, graph, colour);
    return true;
  }
  bool print_finished() override { return screen.finish_print(); }

  RecordingSurface circuit;
  RecordingSurface projectile{6000, 5000};
  RecordingPage page;
  ScreenGraphs screen{[this] { return ScreenSurfaces{circuit, projectile, 7320}; }, nullptr};
  int redraws_seen = 0;
};

std::vector<std::string> texts_of(const std::vector<SummaryLine>& lines) {
  std::vector<std::string> texts;
  for (const SummaryLine& line : lines) texts.push_back(line.text);
  return texts;
}

// After a print each graph on the screen shows the texts drawn on it last: the printed one
// those of the redraw before, the other one those of the print run; a redraw replaces both.
TEST(Session, APrintLeavesTheScreensCopyOfThePrintedGraph) {
  for (const PrintedGraph printed : {PrintedGraph::circuit, PrintedGraph::projectile}) {
    RecordingView view;
    DesignSession session;
    session.set_view(&view);
    session.start();
    apply_design(session, design_of({{"projectile", "on"}, {"topology", "2"}}));
    const SummaryTexts before = session.last_redraw().texts;
    ASSERT_EQ(session.print_graph(printed, true), PrintOutcome::printed);
    const SummaryTexts& shown = session.last_redraw().texts;
    const bool circuit_page = printed == PrintedGraph::circuit;
    EXPECT_EQ(texts_of(shown.circuit) == texts_of(before.circuit), circuit_page);
    EXPECT_EQ(texts_of(shown.projectile) == texts_of(before.projectile), !circuit_page);
    EXPECT_FALSE(view.page.lines().empty());
    session.edit(DesignWindow::designer, 14, "250");
    const SummaryTexts& redrawn = session.last_redraw().texts;
    EXPECT_TRUE(redrawn.circuit.front().text.starts_with("V= 250 V"));
    EXPECT_NE(texts_of(redrawn.projectile), texts_of(before.projectile));
  }
}

// A view that leaves out every run too long to end in reasonable time.
class DecliningView : public RecordingView {
 public:
  bool long_run_wanted(double steps) override {
    asked.push_back(steps);
    return false;
  }
  std::vector<double> asked;
};

TEST(Session, ARunTooLongToEndIsAskedAboutFirst) {
  DecliningView view;
  DesignSession session;
  session.set_view(&view);
  session.start();
  const long before = session.redraws();
  const long long steps_shown = session.last_redraw().summary.steps;
  // Steps of 1e-6 us over the 5000 us timescale: 5e9 steps, and no redraw.
  session.edit(DesignWindow::simulation, simulation_field::kTimestep, "0.000001");
  ASSERT_EQ(view.asked.size(), 1u);
  EXPECT_DOUBLE_EQ(view.asked.front(), 5e9);
  EXPECT_EQ(session.redraws(), before);
  EXPECT_EQ(session.last_redraw().summary.steps, steps_shown);
  EXPECT_EQ(session.print_graph(PrintedGraph::circuit, true), PrintOutcome::no_page);
  EXPECT_EQ(view.asked.size(), 2u);
}

// A copy runs without the original's view: the sweep's points draw nothing.
TEST(Session, ACopyHasNoView) {
  RecordingView view;
  DesignSession session;
  session.set_view(&view);
  session.start();
  const int seen = view.redraws_seen;
  DesignSession copy = session;
  copy.edit(DesignWindow::designer, 1, "300");
  EXPECT_EQ(view.redraws_seen, seen);
  EXPECT_EQ(copy.redraws(), session.redraws() + 1);
}

// Lets a redraw leave out its run where its graphs still show it.
class ReusingView : public RecordingView {
 public:
  bool shows_redraw(const Store& store, const RunSetup& setup) override {
    return screen.shows_redraw(store, setup);
  }
};

bool same_graphs(const RecordingView& a, const RecordingView& b) {
  const auto same = [](const RecordingSurface& x, const RecordingSurface& y) {
    return x.lines() == y.lines() && x.circles() == y.circles() && x.texts() == y.texts();
  };
  return same(a.circuit, b.circuit) && same(a.projectile, b.projectile);
}

struct ReuseStep {
  const char* name;
  void (*act)(DesignSession&, RecordingView&);
  bool runs;  // the reusing session runs the engine for it
};

// Two sessions take the same steps, one with a view that lets a redraw reuse the run before
// it: after each step both are alike (store, counts, texts and the graphs drawn), and the
// reusing one runs the engine only where the set-up or what the graphs were drawn from
// changed.
TEST(Session, ARedrawFromTheLastRunsSetUpReusesThatRun) {
  const ReuseStep steps[] = {
      {"first activation after an edit", [](DesignSession& s, RecordingView&) { s.draw_graph(); },
       true},
      {"the same again", [](DesignSession& s, RecordingView&) { s.draw_graph(); }, false},
      {"another window activated",
       [](DesignSession& s, RecordingView&) { s.activate(DesignWindow::projectile); }, false},
      {"the simulation window again",
       [](DesignSession& s, RecordingView&) { s.activate(DesignWindow::simulation); }, false},
      {"a new timescale",
       [](DesignSession& s, RecordingView&) {
         s.edit(DesignWindow::simulation, simulation_field::kTimescale, "4000");
       },
       true},
      {"a larger picture",
       [](DesignSession& s, RecordingView& v) {
         v.circuit.resize(8000, 6015);
         s.resized(DesignWindow::simulation);
       },
       true},
      {"unchanged after it", [](DesignSession& s, RecordingView&) { s.draw_graph(); }, false},
      {"a print between",
       [](DesignSession& s, RecordingView&) {
         s.print_graph(PrintedGraph::circuit, true);
         s.draw_graph();
       },
       true},
      {"a scale from another peak current",
       [](DesignSession& s, RecordingView&) {
         s.store().PeakCurrent *= 2;
         s.draw_graph();
       },
       true},
  };
  RecordingView plain;
  ReusingView reusing;
  DesignSession each_time;
  DesignSession reuses;
  each_time.set_view(&plain);
  reuses.set_view(&reusing);
  const Design design = design_of({{"projectile", "on"}, {"topology", "3"}, {"turns", "280"}});
  for (DesignSession* session : {&each_time, &reuses}) {
    session->start();
    apply_design(*session, design);
  }
  for (const ReuseStep& step : steps) {
    const int runs_before = reusing.redraws_seen;
    step.act(each_time, plain);
    step.act(reuses, reusing);
    EXPECT_EQ(reusing.redraws_seen > runs_before, step.runs) << step.name;
    EXPECT_TRUE(same_store(each_time.store(), reuses.store())) << step.name;
    EXPECT_EQ(each_time.redraws(), reuses.redraws()) << step.name;
    EXPECT_EQ(each_time.last_redraw().summary, reuses.last_redraw().summary) << step.name;
    EXPECT_EQ(texts_of(each_time.last_redraw().texts.circuit),
              texts_of(reuses.last_redraw().texts.circuit))
        << step.name;
    EXPECT_EQ(texts_of(each_time.last_redraw().texts.projectile),
              texts_of(reuses.last_redraw().texts.projectile))
        << step.name;
    EXPECT_TRUE(same_graphs(plain, reusing)) << step.name;
  }
}

// What is known of a redraw's length before it runs is the length it runs, a time step that
// reads 0 replaced as the window replaces it.
TEST(RedrawSteps, AreTheStepsTheRedrawRuns) {
  const std::pair<std::string_view, std::string_view> texts[] = {
      {"1", "5000"}, {"0", "300"}, {"abc", "30"}, {"0.1", "3"}, {"-1", "5000"}, {"2", "1.9"}};
  for (const auto& [timestep, timescale] : texts) {
    DesignSession session = started();
    apply_design(session, design_of({{"timestep-us", timestep}, {"timescale-us", timescale}}));
    EXPECT_EQ(redraw_steps(timestep, timescale),
              static_cast<double>(session.last_redraw().summary.steps))
        << timestep << " over " << timescale;
  }
  EXPECT_EQ(redraw_steps("1e-300", "1e300"), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace tarvik
