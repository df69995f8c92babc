#include <gtest/gtest.h>

#include "settings_fixture.h"

namespace tarvik::testing {
namespace {

class PrintTest : public WindowsTest {
 protected:
  void SetUp() override { started(); }
};

TEST_F(PrintTest, TheColourPrinterPrintsTheCircuitGraphOnOnePage) {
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
  discard_closed_windows();
  ASSERT_EQ(windows_->existing_grafici(), nullptr);
  windows_->projectile_window().printcolor->trigger();
  EXPECT_NE(windows_->existing_grafici(), nullptr);
  EXPECT_EQ(printing_.documents_ended, 1);
}

TEST_F(PrintTest, ACancelledPrintDoesNothing) {
  printing_.cancel = true;
  const long before = redraws();
  grafici().print_graph(true);
  grafici().print_graph_dina(false);
  EXPECT_EQ(redraws(), before);
  EXPECT_TRUE(printing_.failures.empty());
}

TEST_F(PrintTest, AFailedPageIsReported) {
  printing_.page_fails = true;
  grafici().print_graph(true);
  grafici().print_graph_dina(true);
  ASSERT_EQ(printing_.failures.size(), 2u);
  EXPECT_FALSE(printing_.failures[0].empty());
  EXPECT_FALSE(printing_.failures[1].empty());
}

TEST(PrintWithoutPrinter, IsANoOp) {
  Store store = default_store();
  toolkit::WindowSystem system(true);
  SimulationWindows windows(store, system, nullptr);
  windows.grafici().draw_graph();
  const long before = windows.redraws();
  windows.grafici().print_graph(true);
  windows.grafici().print_graph_dina(false);
  EXPECT_EQ(windows.redraws(), before);
}

}  // namespace
}  // namespace tarvik::testing
