// The previous run drawn faintly behind the present one, the legends that name the traces,
// and the foot of a printed page.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graph_run.h"
#include "graph_store.h"
#include "plot/graph_texts.h"
#include "plot/legend.h"
#include "recording_surface.h"

namespace tarvik {
namespace {

std::size_t lines_in(const RecordingSurface& s, Colour colour) {
  return static_cast<std::size_t>(std::count_if(s.lines().begin(), s.lines().end(),
                                                [&](const auto& l) { return l.colour == colour; }));
}

// The first line in `colour`, in drawing order.
std::size_t first_order(const RecordingSurface& s, Colour colour) {
  for (const auto& l : s.lines()) {
    if (l.colour == colour) return l.order;
  }
  return s.lines().size() + s.texts().size();
}

std::vector<RecordedLine> in_colour(const RecordingSurface& s, Colour colour) {
  std::vector<RecordedLine> out;
  for (const auto& l : s.lines()) {
    if (l.colour == colour) out.push_back(l);
  }
  return out;
}

struct Screen {
  RecordingSurface circuit, projectile;
  ScreenGraphs graphs{screen_surfaces(circuit, projectile, 7320), nullptr};
};

TEST(PreviousRun, OffDrawsNoFadedTraceAndNoLegendEntry) {
  Screen screen;
  Store store = testing::graph_store(0);
  run_on(screen.graphs, store, parse_inputs(RunInputs{}));
  store.CapVoltage /= 2;
  run_on(screen.graphs, store, parse_inputs(RunInputs{}));
  EXPECT_EQ(lines_in(screen.circuit, faded(colours::kRed)), 0u);
  EXPECT_EQ(screen.circuit.find_text(graph_texts::kPreviousRun), nullptr);
}

TEST(PreviousRun, AnEditShowsTheRunBeforeItBehindAndARedrawOfTheSameRunKeepsIt) {
  Screen screen;
  screen.graphs.show_previous_run(true);
  Store store = testing::graph_store(0);
  run_on(screen.graphs, store, parse_inputs(RunInputs{}));
  // the first run has nothing before it
  EXPECT_EQ(lines_in(screen.circuit, faded(colours::kRed)), 0u);
  store.CapVoltage /= 2;
  run_on(screen.graphs, store, parse_inputs(RunInputs{}));
  for (auto [surface, colour] : {std::pair{&screen.circuit, colours::kRed},
                                 {&screen.circuit, colours::kBlue},
                                 {&screen.projectile, colours::kGreen},
                                 {&screen.projectile, colours::kCyan}}) {
    EXPECT_GT(lines_in(*surface, faded(colour)), 10u);
    // behind: drawn before the present run's trace
    EXPECT_LT(first_order(*surface, faded(colour)), first_order(*surface, colour));
  }
  ASSERT_NE(screen.circuit.find_text(graph_texts::kPreviousRun), nullptr);
  ASSERT_NE(screen.projectile.find_text(graph_texts::kPreviousRun), nullptr);
  // The voltage is scaled by the bank's voltage alone, which stays: a redraw of the same run
  // (a click) draws the same faded voltage again, the first run's, not its own.
  const std::vector<RecordedLine> behind = in_colour(screen.circuit, faded(colours::kBlue));
  store.CursorTime = 300;
  run_on(screen.graphs, store, parse_inputs(RunInputs{}));
  const std::vector<RecordedLine> again = in_colour(screen.circuit, faded(colours::kBlue));
  ASSERT_EQ(again.size(), behind.size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].y2, behind[i].y2);
  }
}

// Turning the previous run on or off changes what the screen would draw, so the screen no
// longer shows the redraw it drew: a redraw of the same run draws again instead of reusing it.
TEST(PreviousRun, TurningItOnOrOffMakesTheShownRedrawStale) {
  for (const bool shown : {true, false}) {
    Screen screen;
    screen.graphs.show_previous_run(!shown);
    const Store before = testing::graph_store(0);
    const ParsedInputs inputs = parse_inputs(RunInputs{});
    const RunSetup setup = run_setup(before, inputs);
    Store store = before;
    run_on(screen.graphs, store, inputs);
    ASSERT_TRUE(screen.graphs.shows_redraw(before, setup));
    screen.graphs.show_previous_run(!shown);
    EXPECT_TRUE(screen.graphs.shows_redraw(before, setup));
    screen.graphs.show_previous_run(shown);
    EXPECT_FALSE(screen.graphs.shows_redraw(before, setup));
  }
}

TEST(Legend, NamesEveryTraceOfItsGraphInItsColourBelowTheTimeLabels) {
  Screen screen;
  Store store = testing::graph_store(0);
  run_on(screen.graphs, store, parse_inputs(RunInputs{}));
  const struct {
    const RecordingSurface* surface;
    std::string_view name;
    Colour colour;
  } named[] = {{&screen.circuit, graph_texts::kCurrentTrace, colours::kRed},
               {&screen.circuit, graph_texts::kVoltageTrace, colours::kBlue},
               {&screen.projectile, graph_texts::kSpeedTrace, colours::kGreen},
               {&screen.projectile, graph_texts::kForceTrace, colours::kCyan}};
  for (const auto& n : named) {
    const RecordedText* name = n.surface->find_text(n.name);
    ASSERT_NE(name, nullptr) << n.name;
    EXPECT_EQ(name->colour, n.colour);
    EXPECT_GT(name->y, 0.92f * n.surface->height());
    EXPECT_LE(name->y + name->height, n.surface->height());
    const RecordedText* title = n.surface->find_text("Time [us]");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(overlap({name->x, name->y, name->width, name->height},
                         {title->x, title->y, title->width, title->height}))
        << n.name;
  }
}

TEST(Legend, EntriesFollowTheListOfTraces) {
  const auto circuit = legend_entries(GraphKind::circuit, true);
  ASSERT_EQ(circuit.size(), 3u);
  EXPECT_EQ(circuit[0].name, graph_texts::kCurrentTrace);
  EXPECT_EQ(circuit[1].name, graph_texts::kVoltageTrace);
  EXPECT_EQ(circuit[2].name, graph_texts::kPreviousRun);
  const auto projectile = legend_entries(GraphKind::projectile, false);
  ASSERT_EQ(projectile.size(), 3u);
  EXPECT_EQ(projectile[2].name, graph_texts::kPositionTrace);
}

TEST(PageFoot, ThePrintedPageNamesTheDesignAndTheDate) {
  Store store = testing::graph_store(2);
  RecordingPage page;
  RecordingSurface screen;
  ScreenGraphs graphs(screen_surfaces(screen, screen, 7320), nullptr);
  graphs.set_page_header([] { return PageHeader{"coil.tarvik", "22/12/2026"}; });
  graphs.start_print(page, PrintedGraph::circuit, true);
  run_on(graphs, store, print_inputs(RunInputs{}, PrintedGraph::circuit));
  EXPECT_TRUE(graphs.finish_print());
  const RecordedText* name = page.find_text("coil.tarvik");
  const RecordedText* date = page.find_text("22/12/2026");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(name->colour, colours::kBlack);
  EXPECT_FLOAT_EQ(name->x, 0);
  EXPECT_FLOAT_EQ(date->x + date->width, page.width());
  EXPECT_FLOAT_EQ(name->y + name->height, page.height());
  // clear of the legend and the time axis's title above it
  for (const auto& t : page.texts()) {
    if (&t == name || &t == date) continue;
    EXPECT_FALSE(
        overlap({t.x, t.y, t.width, t.height}, {name->x, name->y, name->width, name->height}))
        << t.text;
  }
}

}  // namespace
}  // namespace tarvik
