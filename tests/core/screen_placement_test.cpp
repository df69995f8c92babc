/*
 * Checks placed_on_screen against a table of cases: an area, a window's rectangle, the rectangles
 * to keep clear, and the one rectangle expected back. One parameterised test runs once for each
 * row. Rectangles are left, top, width and height, so a 600 x 600 window saved at 2500, 1500 comes
 * back on the 1920 x 1200 screen at 1920 - 600 = 1320 and 1200 - 600 = 600. The later rows add
 * windows to avoid, and the last two leave no free place at all.
 */
#include "core/screen_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvik {
namespace {

// A 1920 x 1200 screen, and the same screen at 150 % in the program's pixels.
constexpr ScreenRect kScreen{0, 0, 1920, 1200};
// 1920 / 1.5 = 1280 and 1200 / 1.5 = 800.
constexpr ScreenRect kScaledScreen{0, 0, 1280, 800};
// The designer where it starts, the simulation window beside it, on either screen.
constexpr ScreenRect kDesigner{67, 67, 579, 624};
// Its left edge is the designer's right edge, 67 + 579 = 646, and the tops agree; rows below
// expect this very place, so the two constants change together.
constexpr ScreenRect kCircuitGraph{646, 67, 496, 535};

struct PlacementCase {
  // Becomes the end of the gtest name: letters, digits and underscores only, and unique in the
  // suite.
  const char* name;
  ScreenRect area;
  ScreenRect window;
  // In order of importance: where something must be covered, the earlier window is spared first.
  std::vector<ScreenRect> keep_clear;
  ScreenRect placed;
};

class ScreenPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(ScreenPlacement, IsInsideTheAreaAndClearOfTheOthersWhereItHasRoom) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(placed_on_screen(c.area, c.window, c.keep_clear), c.placed);
}

// In the scaled row with two graphs, a place right of both would end at 1142 + 497 = 1639, past
// 1280. At the left edge the window ends at 497, short of the graph at 646, and the top 800 - 695
// = 105 covers 586 of the designer's height where top 0 would cover all 624.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenPlacement,
    testing::Values(
        PlacementCase{
            "InsideStaysWhereItIs", kScreen, {100, 80, 600, 500}, {}, {100, 80, 600, 500}},
        PlacementCase{
            "SavedOnALargerScreen", kScreen, {2500, 1500, 600, 600}, {}, {1320, 600, 600, 600}},
        PlacementCase{
            "AboveAndLeftOfTheScreen", kScreen, {-300, -50, 500, 400}, {}, {0, 0, 500, 400}},
        PlacementCase{"LargerThanTheScreen", kScreen, {10, 10, 2000, 1300}, {}, {0, 0, 1920, 1200}},
        PlacementCase{
            "TallerThanTheScaledScreen", kScaledScreen, {0, 0, 768, 848}, {}, {0, 0, 768, 800}},
        PlacementCase{
            "BelowAPanel", {0, 30, 1920, 1170}, {100, 0, 500, 400}, {}, {100, 30, 500, 400}},
        PlacementCase{"OnASecondScreen",
                      {1920, 0, 1280, 1024},
                      {3000, 900, 500, 400},
                      {},
                      {2700, 624, 500, 400}},
        PlacementCase{"OwnPlaceClearOfTheOthers",
                      kScreen,
                      {700, 700, 300, 200},
                      {kDesigner},
                      {700, 700, 300, 200}},
        PlacementCase{
            "GraphBesideTheDesigner", kScreen, {0, 0, 496, 535}, {kDesigner}, {646, 67, 496, 535}},
        PlacementCase{"SecondGraphBesideBoth",
                      kScreen,
                      {0, 0, 497, 695},
                      {kCircuitGraph, kDesigner},
                      {1142, 67, 497, 695}},
        PlacementCase{"ScaledGraphBesideTheDesigner",
                      kScaledScreen,
                      {0, 0, 496, 535},
                      {kDesigner},
                      {646, 67, 496, 535}},
        // No room for both graphs and the designer: the graphs stay clear of each other and
        // the designer is covered least.
        PlacementCase{"ScaledSecondGraphCoversTheDesignerOnly",
                      kScaledScreen,
                      {0, 0, 497, 695},
                      {kCircuitGraph, kDesigner},
                      {0, 105, 497, 695}},
        PlacementCase{"BelowWhereTheRightIsFull",
                      kScreen,
                      {0, 0, 400, 300},
                      {{0, 0, 1920, 500}},
                      {0, 500, 400, 300}},
        // No free place at all: covering the later window rather than the earlier one.
        PlacementCase{"TheEarlierWindowMatters",
                      {0, 0, 1000, 600},
                      {0, 0, 400, 300},
                      {{0, 0, 500, 600}, {500, 0, 500, 600}},
                      {500, 0, 400, 300}},
        PlacementCase{"InTheOtherOrder",
                      {0, 0, 1000, 600},
                      {0, 0, 400, 300},
                      {{500, 0, 500, 600}, {0, 0, 500, 600}},
                      {0, 0, 400, 300}}),
    [](const testing::TestParamInfo<PlacementCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tarvik
