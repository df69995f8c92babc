/*
 * Checks what the print commands of both graph windows do, using a printer that records colour
 * modes, finished documents and failures. A print starts from a menu item or a direct call, runs
 * the simulation in a print variant and sends its page to that recording printer. The tests count
 * redraws and documents around a print, then compare the summary texts left on the windows with
 * those of a separate run. Printing without a printer, or cancelling, must leave the redraw count
 * alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings_fixture.h"
#include "sim/summary.h"
#include "sim/support/line_texts.h"
#include "sim/support/recording_sink.h"

namespace tarvik::testing {
namespace {

class PrintTest : public WindowsTest {
 protected:
  void SetUp() override { started(); }
};

TEST_F(PrintTest, TheColourPrinterPrintsTheCircuitGraphOnOnePage) {
  // The fixture has already run the first redraw, so the count is compared as a difference; a
  // print adds exactly one.
  const long before = redraws();
  grafici().printg->trigger();
  EXPECT_EQ(printing_.colour_modes, std::vector<bool>{true});
  EXPECT_EQ(printing_.documents_ended, 1);
  EXPECT_EQ(redraws() - before, 1);
  EXPECT_TRUE(printing_.failures.empty());
}

TEST_F(PrintTest, TheBlackAndWhitePrinterOfEitherWindow) {
  grafici().printbw->trigger();
  projectile().printbw->trigger();
  projectile().printcolor->trigger();
  EXPECT_EQ(printing_.colour_modes, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(printing_.documents_ended, 3);
}

TEST_F(PrintTest, TheProjectileWindowPrintsThroughTheSimulationWindow) {
  grafici().close_window();
  // A closed window is deleted only when the event loop handles its deferred delete. Without this
  // call the old window would still exist and the test would not show that printing creates a new
  // one.
  discard_closed_windows();
  ASSERT_EQ(windows_->existing_grafici(), nullptr);
  windows_->projectile_window().printcolor->trigger();
  EXPECT_NE(windows_->existing_grafici(), nullptr);
  EXPECT_EQ(printing_.documents_ended, 1);
}

TEST_F(PrintTest, ACancelledPrintDoesNothing) {
  printing_.cancel = true;
  const long before = redraws();
  // The two calls cover both graphs and both colour modes; with cancel set, the printer hands out
  // no page.
  grafici().print_graph(true);
  grafici().print_graph_dina(false);
  EXPECT_EQ(redraws(), before);
  EXPECT_TRUE(printing_.failures.empty());
}

TEST_F(PrintTest, AFailedPageIsReported) {
  printing_.page_fails = true;
  grafici().print_graph(true);
  grafici().print_graph_dina(true);
  // The size is asserted first because the lines below index both entries.
  ASSERT_EQ(printing_.failures.size(), 2u);
  EXPECT_FALSE(printing_.failures[0].empty());
  EXPECT_FALSE(printing_.failures[1].empty());
}

struct ShownAfterPrintCase {
  int topology;  // 0: "Damped RCL"
  bool projectile_on;
  bool circuit_page;
};

class ShownAfterPrint : public PrintTest,
                        public ::testing::WithParamInterface<ShownAfterPrintCase> {};

// The print run's texts, from the store as the print command finds it.
SummaryTexts print_run_texts(Store store, RunInputs inputs, RunVariant variant) {
  inputs.variant = variant;
  RecordingSink discard;
  const RunSummary summary = run_simulation(store, inputs, discard);
  return summary_texts(summary, store, true);
}

// The windows' record after a print: the printed graph keeps on the screen the texts of the
// redraw before, the other graph shows those of the print run.
TEST_P(ShownAfterPrint, EachGraphKeepsTheTextsItShows) {
  const auto& c = GetParam();
  if (c.topology > 0) {
    grafici().Option2.click();
    dialog().option(c.topology).click();
    grafici().place_switch_off_at(1000);
  }
  if (c.projectile_on) grafici().Check1.click();
  // Both sets of texts must be taken before the print: this one is a copy because the print
  // replaces part of the record, and the expected one needs the store from before the print.
  const SummaryTexts before = windows_->last_redraw().texts;
  const SummaryTexts expected =
      print_run_texts(store_, windows_->session().run_inputs(),
                      c.circuit_page ? RunVariant::print_circuit : RunVariant::print_projectile);
  if (c.circuit_page) {
    grafici().printg->trigger();
  } else {
    projectile().printcolor->trigger();
  }
  ASSERT_EQ(printing_.documents_ended, 1);
  const SummaryTexts& shown = windows_->last_redraw().texts;
  // After a circuit print the circuit texts come from before and the projectile texts from the
  // print run; after a projectile print it is the other way round.
  const SummaryTexts& circuit = c.circuit_page ? before : expected;
  const SummaryTexts& projectile_graph = c.circuit_page ? expected : before;
  EXPECT_EQ(line_texts(shown.circuit), line_texts(circuit.circuit));
  EXPECT_EQ(shown.header_for_centring, circuit.header_for_centring);
  EXPECT_EQ(line_texts(shown.projectile), line_texts(projectile_graph.projectile));
}

INSTANTIATE_TEST_SUITE_P(
    Topologies, ShownAfterPrint,
    ::testing::Values(ShownAfterPrintCase{0, false, true}, ShownAfterPrintCase{0, true, false},
                      ShownAfterPrintCase{2, false, true}, ShownAfterPrintCase{2, true, false},
                      ShownAfterPrintCase{3, true, true}, ShownAfterPrintCase{4, false, false},
                      ShownAfterPrintCase{5, true, true}, ShownAfterPrintCase{1, false, false}));

// A null printer must be accepted by both print calls. The redraw beforehand gives them a graph,
// so an empty window is not the reason nothing happens.
TEST(PrintWithoutPrinter, IsANoOp) {
  DesignSession session;
  session.store() = default_store();
  toolkit::WindowSystem system(true);
  SimulationWindows windows(session, system, nullptr);
  windows.grafici().draw_graph();
  const long before = windows.redraws();
  windows.grafici().print_graph(true);
  windows.grafici().print_graph_dina(false);
  EXPECT_EQ(windows.redraws(), before);
}

}  // namespace
}  // namespace tarvik::testing
