/*
 * Runs the drawing and printing entry points on recording surfaces and checks what they leave
 * behind: lines, circles, texts, layouts and the store. Each test builds a store with
 * testing::graph_store, passes it through a run that both draws and changes it, then counts
 * recorded lines by colour or looks texts up by their beginning. A print sends one graph to a page
 * and redraws the other on the screen, so those tests check both targets together. The last groups
 * drive a ScreenGraphs object directly and cover failed pages, dashes and page size.
 */
#include "graph_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "graph_store.h"
#include "line_texts.h"
#include "plot/plot_area.h"
#include "recording_surface.h"
#include "store_differences.h"

namespace tarvik {
namespace {

using testing::line_texts;

// A template because surfaces, pages and the surface that places no texts all go through it;
// find_text gives a null pointer when nothing matches.
template <class Surface>
bool has_text(const Surface& s, std::string_view prefix) {
  return s.find_text(prefix) != nullptr;
}

// Counts by recorded colour alone, so the legend's line is counted with the trace it names. That
// is where the "+ 1" in the expected counts comes from: 5000 steps give 5000 segments and one
// legend line.
template <class Surface>
std::size_t lines_in(const Surface& s, Colour colour) {
  return static_cast<std::size_t>(std::count_if(s.lines().begin(), s.lines().end(),
                                                [&](const auto& l) { return l.colour == colour; }));
}

TEST(DrawGraph, OneRunDrawsBothGraphs) {
  Store store = testing::graph_store(0);
  // The two surfaces differ in size here, so each graph has to take its scale from its own
  // surface.
  RecordingSurface circuit, projectile(6000, 5000);
  const RedrawResult result = draw_graph(store, RunInputs{}, circuit, projectile, 7320);
  EXPECT_EQ(circuit.clears(), 1);
  EXPECT_EQ(projectile.clears(), 1);
  EXPECT_EQ(result.summary.steps, 5000);
  // One segment a step, but for what lies outside the plot area (the voltage swinging below
  // the time axis), and the legend's line.
  const PlotArea circuit_area = plot_area(circuit, GraphKind::circuit);
  EXPECT_LE(lines_in(circuit, colours::kRed), 5000u + 1);
  // The bound is strict: a complete trace with its legend line would give 5001, so a count below
  // 5000 means that at least two voltage segments were left out.
  EXPECT_LT(lines_in(circuit, colours::kBlue), 5000u);
  for (const auto& l : circuit.lines()) {
    // Only the two traces are held to the plot area; lines in other colours may lie outside it.
    if (l.colour != colours::kBlue && l.colour != colours::kRed) continue;
    if (l.y1 == l.y2 && l.y1 > circuit_area.bottom) continue;  // the legend's line
    // Both ends are checked, since a segment that starts inside could still end outside.
    for (const float y : {l.y1, l.y2}) {
      EXPECT_GE(y, static_cast<float>(circuit_area.top));
      EXPECT_LE(y, static_cast<float>(circuit_area.bottom));
    }
  }
  // Exact, unlike the circuit's bounds: no segment of the speed or the force may be left out.
  EXPECT_EQ(lines_in(projectile, colours::kGreen), 5000u + 1);
  EXPECT_EQ(lines_in(projectile, colours::kCyan), 5000u + 1);
  for (const auto& line : result.texts.circuit) EXPECT_TRUE(has_text(circuit, line.text));
  for (const auto& line : result.texts.projectile) EXPECT_TRUE(has_text(projectile, line.text));
  EXPECT_FALSE(has_text(circuit, "Time off="));
  // the traces were scaled by the peak current the run started with, not the one it left
  EXPECT_NE(store.PeakCurrent, 150);
  const auto first_current = *std::find_if(circuit.lines().begin(), circuit.lines().end(),
                                           [](const auto& l) { return l.colour == colours::kRed; });
  // The trace starts on the level 0.9 * 6015 = 5413.5, nine tenths of the way down the surface.
  EXPECT_FLOAT_EQ(first_current.y1, static_cast<float>(0.9 * 6015));
}

TEST(DrawGraph, ControlledTopologyShowsTheSwitchOffBlock) {
  Store store = testing::graph_store(2);
  RecordingSurface circuit, projectile;
  draw_graph(store, RunInputs{}, circuit, projectile, 7320);
  EXPECT_TRUE(has_text(circuit, "Time off="));
  EXPECT_TRUE(has_text(circuit, "Peak Switch voltage="));
  // The switch-off marker is a single dark green line on each graph, while the four circles belong
  // to the circuit graph alone.
  EXPECT_EQ(lines_in(circuit, colours::kDarkGreen), 1u);
  EXPECT_EQ(circuit.circles().size(), 4u);
  EXPECT_EQ(lines_in(projectile, colours::kDarkGreen), 1u);
}

// A window's area in a process that reports nothing but the run's figures.
class UnplacedSurface final : public BasicRecordingSurface<DrawingSurface> {
 public:
  // The one difference from an ordinary recording surface: lines are still recorded, but the
  // drawing code is told that texts get no place.
  bool places_texts() const override { return false; }
};

TEST(DrawGraph, SurfacesThatPlaceNoTextsLeaveTheRunAsItIs) {
  Store placed_store = testing::graph_store(2);
  // Copied before either run, because a run changes its store; both runs must start from the same
  // state for the comparisons below to mean anything.
  Store unplaced_store = placed_store;
  RecordingSurface circuit, projectile;
  UnplacedSurface bare_circuit, bare_projectile;
  const RedrawResult placed = draw_graph(placed_store, RunInputs{}, circuit, projectile, 7320);
  const RedrawResult bare =
      draw_graph(unplaced_store, RunInputs{}, bare_circuit, bare_projectile, 7320);
  EXPECT_FALSE(has_text(bare_circuit, "Time off="));
  EXPECT_TRUE(bare_circuit.circles().empty());
  // No boxes are laid out, yet the text lines themselves are still produced in full, as the
  // comparisons of the texts show.
  EXPECT_TRUE(bare.layout.circuit.boxes.empty());
  EXPECT_TRUE(bare.layout.projectile.boxes.empty());
  EXPECT_EQ(bare.summary, placed.summary);
  EXPECT_EQ(line_texts(bare.texts.circuit), line_texts(placed.texts.circuit));
  EXPECT_EQ(line_texts(bare.texts.projectile), line_texts(placed.texts.projectile));
  // An empty list means the two stores ended equal, so skipping the placement of texts has no
  // effect on what a run writes back.
  EXPECT_EQ(testing::store_differences(unplaced_store, placed_store), std::vector<std::string>{});
  // The traces are still drawn: they do not depend on texts; only the legend's line is left out.
  EXPECT_EQ(lines_in(bare_circuit, colours::kRed) + 1, lines_in(circuit, colours::kRed));
}

// circuit_page picks the call: true prints the circuit and redraws the projectile graph on the
// screen, false does the reverse.
struct PrintCase {
  int topology;
  bool colour;
  bool circuit_page;
};

class Print : public ::testing::TestWithParam<PrintCase> {};

TEST_P(Print, PageInPaperColoursScreenInScreenColours) {
  const auto& c = GetParam();
  Store store = testing::graph_store(c.topology);
  RecordingPage page;
  RecordingSurface screen;
  const RedrawResult result =
      c.circuit_page ? print_graph(store, RunInputs{}, page, screen, c.colour, 7320)
                     : print_graph_dina(store, RunInputs{}, page, screen, c.colour, 7320);
  EXPECT_TRUE(result.page_ok);
  EXPECT_EQ(page.documents_ended(), 1);
  EXPECT_EQ(page.colour_mode(), std::optional(c.colour));
  // A page is never cleared, whereas the screen graph is cleared once for its redraw.
  EXPECT_EQ(page.clears(), 0);
  EXPECT_EQ(screen.clears(), 1);
  // Printing leaves this text out of both targets even with a switched topology, although a plain
  // redraw with topology 2 shows it.
  EXPECT_FALSE(has_text(page, "Peak Switch voltage="));
  EXPECT_FALSE(has_text(screen, "Peak Switch voltage="));
  const auto used = page.colours_used();
  EXPECT_EQ(std::count(used.begin(), used.end(), colours::kWhite), 0);
  if (!c.colour) {
    // The comparison with a one-element list also requires colours_used to name a colour once,
    // however many lines share it.
    EXPECT_EQ(used, std::vector<Colour>{colours::kBlack});
  }
  // The marker stays dark green only on a circuit page in colour. A projectile page prints it
  // black even in colour, as does any page in black and white.
  const Colour off = c.colour && c.circuit_page ? colours::kDarkGreen : colours::kBlack;
  // Topologies 0 and 1 have no switch-off block; 2 to 5 have one.
  const bool switched = c.topology > 1;
  if (c.circuit_page) {
    EXPECT_EQ(has_text(page, "Time off="), switched);
    EXPECT_EQ(page.circles().size(), switched ? 4u : 0u);
    EXPECT_EQ(page.find_text("V=")->colour, colours::kBlack);
    EXPECT_EQ(page.find_text("Conduction Losses=")->colour,
              c.colour ? colours::kPaperLightGreen : colours::kBlack);
    // the current trace, but for what rises above the plot area, and the legend's line
    EXPECT_GT(lines_in(page, c.colour ? colours::kRed : colours::kBlack), 1000u);
    EXPECT_TRUE(has_text(screen, "Peak force="));
    // The screen keeps its own colours whatever the page's mode: green stays green here even for a
    // black and white print.
    EXPECT_EQ(lines_in(screen, colours::kGreen), 5000u + 1);
    // the frame on paper is black
    EXPECT_EQ(page.lines()[0].colour, colours::kBlack);
  } else {
    EXPECT_TRUE(has_text(page, "Peak force="));
    EXPECT_EQ(page.find_text("Peak speed=")->colour, c.colour ? colours::kRed : colours::kBlack);
    EXPECT_EQ(page.find_text("Projectile lenght=")->colour, colours::kBlack);
    EXPECT_TRUE(has_text(screen, "Conduction Losses="));
    EXPECT_EQ(has_text(screen, "Time off="), switched);
    EXPECT_GT(lines_in(screen, colours::kRed), 1000u);
    // Segments outside the plot area are left out, so the current is bounded from both sides
    // rather than counted exactly.
    EXPECT_LE(lines_in(screen, colours::kRed), 5000u + 1);
    EXPECT_EQ(lines_in(screen, colours::kDarkGreen), switched ? 1u : 0u);
  }
  if (switched) {
    // over the plot area's whole height
    const PlotArea area =
        plot_area(page, c.circuit_page ? GraphKind::circuit : GraphKind::projectile);
    // Colour cannot single out the marker when everything is black, so its shape does: equal x at
    // both ends, drawn from the bottom of the plot area up to the top. The coordinates are
    // compared exactly, so the marker must use the very edges that plot_area returns.
    const auto vertical_full_height =
        std::count_if(page.lines().begin(), page.lines().end(), [&](const RecordedLine& l) {
          return l.colour == off && l.x1 == l.x2 && l.y1 == static_cast<float>(area.bottom) &&
                 l.y2 == static_cast<float>(area.top);
        });
    EXPECT_EQ(vertical_full_height, 1);
  }
  // The returned texts must lack the line too, not just the drawn ones.
  for (const auto& line : result.texts.circuit) {
    EXPECT_NE(line.kind, SummaryLineKind::peak_switch_voltage);
  }
}

// Circuit pages use the even topologies and projectile pages the odd ones, with switched and
// unswitched cases for both.
INSTANTIATE_TEST_SUITE_P(Pages, Print,
                         ::testing::Values(PrintCase{0, true, true}, PrintCase{0, false, true},
                                           PrintCase{2, true, true}, PrintCase{2, false, true},
                                           PrintCase{4, true, true}, PrintCase{1, true, false},
                                           PrintCase{3, true, false}, PrintCase{3, false, false},
                                           PrintCase{5, true, false}));

// A code outside the topology table runs as the damped circuit and is drawn as one: no
// switch-off marker without its texts.
class CodeOutsideTheTable : public ::testing::TestWithParam<int> {};

// Lines must match exactly in position and colour. Circles are compared by number only, and texts
// by content but not by place.
template <class Surface>
bool same_drawing(const Surface& a, const Surface& b) {
  // Equal sizes are settled first, so that the index into a is also valid for b in the loops
  // below.
  if (a.lines().size() != b.lines().size() || a.circles().size() != b.circles().size() ||
      a.texts().size() != b.texts().size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.lines().size(); ++i) {
    const auto& l = a.lines()[i];
    const auto& m = b.lines()[i];
    if (l.x1 != m.x1 || l.y1 != m.y1 || l.x2 != m.x2 || l.y2 != m.y2 || l.colour != m.colour) {
      return false;
    }
  }
  for (std::size_t i = 0; i < a.texts().size(); ++i) {
    if (a.texts()[i].text != b.texts()[i].text) return false;
  }
  return true;
}

TEST_P(CodeOutsideTheTable, IsDrawnAsTheDampedCircuit) {
  Store outside = testing::graph_store(GetParam());
  Store damped = testing::graph_store(0);
  RecordingSurface outside_circuit, outside_projectile, damped_circuit, damped_projectile;
  draw_graph(outside, RunInputs{}, outside_circuit, outside_projectile, 7320);
  draw_graph(damped, RunInputs{}, damped_circuit, damped_projectile, 7320);
  EXPECT_TRUE(same_drawing(outside_circuit, damped_circuit));
  EXPECT_TRUE(same_drawing(outside_projectile, damped_projectile));
  EXPECT_EQ(lines_in(outside_circuit, colours::kDarkGreen), 0u);
  EXPECT_TRUE(outside_circuit.circles().empty());
  EXPECT_EQ(outside.CursorTime, damped.CursorTime);
}

// Two codes just above the table and one below zero, so both ends of the range are covered.
INSTANTIATE_TEST_SUITE_P(Codes, CodeOutsideTheTable, ::testing::Values(6, 7, -1));

struct ScreenRecordCase {
  int topology;
  bool projectile_on;
  PrintedGraph printed;
};

class ScreenRecord : public ::testing::TestWithParam<ScreenRecordCase> {};

// After a print each screen graph keeps the places of the texts drawn on it last: the
// printed graph those of the redraw before, the other one those of the print run.
TEST_P(ScreenRecord, KeepsPerGraphThePlacesOfTheTextsItShows) {
  const auto& c = GetParam();
  Store store = testing::graph_store(c.topology);
  // The store's flag is the negative of the case's: projectile_on true means NoProjectile false.
  store.NoProjectile = !c.projectile_on;
  store.TimeOff = 400;
  RecordingSurface circuit, projectile(6000, 5000);
  ScreenGraphs screen(screen_surfaces(circuit, projectile, 7320), nullptr);
  const RedrawResult before = run_on(screen, store, parse_inputs(RunInputs{}));
  RecordingPage page;
  const bool circuit_page = c.printed == PrintedGraph::circuit;
  // The screen graph of the same kind as the page is the one the print run must leave untouched.
  RecordingSurface& kept = circuit_page ? circuit : projectile;
  const std::size_t kept_texts = kept.texts().size();
  // The order matters: start_print directs one graph to the page, the run draws, and finish_print
  // ends the print. The inputs of the run must name the same graph as start_print.
  screen.start_print(page, c.printed, true);
  const RedrawResult print = run_on(screen, store, print_inputs(RunInputs{}, c.printed));
  ASSERT_TRUE(screen.finish_print());
  // An unchanged number of texts shows that the print drew none on the kept graph, which the
  // comparison of its places relies on.
  ASSERT_EQ(kept.texts().size(), kept_texts);

  const TextLayout& shown_circuit = screen.layout().circuit;
  const TextLayout& shown_projectile = screen.layout().projectile;
  const TextLayout& kept_layout = circuit_page ? shown_circuit : shown_projectile;
  const TextLayout& kept_before = circuit_page ? before.layout.circuit : before.layout.projectile;
  // Fatal on a mismatch, because the loop below uses one index for both lists.
  ASSERT_EQ(kept_layout.boxes.size(), kept_before.boxes.size());
  for (std::size_t i = 0; i < kept_layout.boxes.size(); ++i) {
    EXPECT_EQ(kept_layout.boxes[i].x, kept_before.boxes[i].x);
    EXPECT_EQ(kept_layout.boxes[i].y, kept_before.boxes[i].y);
  }
  const std::size_t redrawn_lines =
      circuit_page ? print.texts.projectile.size() : print.texts.circuit.size();
  // The other graph was redrawn by the print run, so it must have one box for each text line of
  // that run, not of the redraw before.
  EXPECT_EQ((circuit_page ? shown_projectile : shown_circuit).boxes.size(), redrawn_lines);
  // The recorded sizes are those of the screen surfaces, even for the graph that went to the page.
  EXPECT_EQ(shown_circuit.surface_width, circuit.width());
  EXPECT_EQ(shown_projectile.surface_width, projectile.width());
  EXPECT_EQ(shown_projectile.surface_height, projectile.height());

  // A screen redraw after the print replaces both graphs' places.
  const RedrawResult again = run_on(screen, store, parse_inputs(RunInputs{}));
  EXPECT_EQ(screen.layout().circuit.boxes.size(), again.texts.circuit.size());
  EXPECT_EQ(screen.layout().projectile.boxes.size(), again.texts.projectile.size());
}

INSTANTIATE_TEST_SUITE_P(Prints, ScreenRecord,
                         ::testing::Values(ScreenRecordCase{0, false, PrintedGraph::circuit},
                                           ScreenRecordCase{2, false, PrintedGraph::circuit},
                                           ScreenRecordCase{2, true, PrintedGraph::projectile},
                                           ScreenRecordCase{3, true, PrintedGraph::circuit},
                                           ScreenRecordCase{4, false, PrintedGraph::projectile},
                                           ScreenRecordCase{5, true, PrintedGraph::circuit}));

// A plain test can share the name Print with the parameterised suite, since that one is registered
// as Pages/Print.
TEST(Print, FailedPageIsReported) {
  Store store = testing::graph_store(0);
  RecordingPage page(15840, 11520, false);
  RecordingSurface screen;
  EXPECT_FALSE(print_graph(store, RunInputs{}, page, screen, true, 7320).page_ok);
  // The same page serves both calls, so each printing function has to pass the failure on by
  // itself.
  EXPECT_FALSE(print_graph_dina(store, RunInputs{}, page, screen, true, 7320).page_ok);
}

// In black and white the two traces of a page differ by their line: voltage and speed dashed,
// current and force solid, the frame solid; in colour every line is solid.
TEST(Print, BlackAndWhitePagesDashTheSecondTrace) {
  for (const bool circuit_page : {true, false}) {
    for (const bool colour : {true, false}) {
      // With topology 2 the voltage stays within the plot area, so the dashed count can be exact;
      // with topology 0 some of its segments are left out.
      Store store = testing::graph_store(2);
      RecordingPage page;
      RecordingSurface screen;
      if (circuit_page) {
        print_graph(store, RunInputs{}, page, screen, colour, 7320);
      } else {
        print_graph_dina(store, RunInputs{}, page, screen, colour, 7320);
      }
      std::size_t dashed = 0;
      for (const auto& l : page.lines()) dashed += l.style == LineStyle::dashed ? 1 : 0;
      // the second trace's 5000 segments and its line in the legend
      EXPECT_EQ(dashed, colour ? 0u : 5000u + 1) << circuit_page << colour;
      EXPECT_EQ(page.lines()[0].style, LineStyle::solid);
      // Dashes belong to paper: the screen graph is solid even when the page is black and white.
      for (const auto& l : screen.lines()) EXPECT_EQ(l.style, LineStyle::solid);
    }
  }
}

TEST(Print, CircuitPageUsesThePagesSize) {
  Store store = testing::graph_store(0);
  RecordingPage page(20000, 10000);
  RecordingSurface screen;
  print_graph(store, RunInputs{}, page, screen, true, 7320);
  // The first line belongs to the frame and starts at x = 2000, y = 9500. Width and height differ,
  // so swapping them would give 1000 and 19000 and fail.
  EXPECT_FLOAT_EQ(page.lines()[0].x1, static_cast<float>(0.1 * 20000));
  EXPECT_FLOAT_EQ(page.lines()[0].y1, static_cast<float>(0.95 * 10000));
}

}  // namespace
}  // namespace tarvik
