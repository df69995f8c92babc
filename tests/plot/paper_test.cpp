#include "plot/paper.h"

#include <gtest/gtest.h>

#include "recording_surface.h"

namespace tarvik {
namespace {

// What each graph colour turns into on paper, and how its lines are drawn.
struct PaperCase {
  Colour screen;
  bool colour_mode;
  PrintedGraph graph;
  Colour paper;
  LineStyle style;
};

class PaperInk : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PaperInk, ColourAndLineStyle) {
  const PaperCase& c = GetParam();
  EXPECT_EQ(paper_colour(c.screen, c.colour_mode, c.graph), c.paper);
  EXPECT_EQ(paper_line_style(c.screen, c.colour_mode, c.graph), c.style);
}

using G = PrintedGraph;
using L = LineStyle;
namespace k = colours;

INSTANTIATE_TEST_SUITE_P(
    Table, PaperInk,
    ::testing::Values(
        // colour: white prints black, the pale colours darker, the others as on screen
        PaperCase{k::kWhite, true, G::circuit, k::kBlack, L::solid},
        PaperCase{k::kRed, true, G::circuit, k::kRed, L::solid},
        PaperCase{k::kBlue, true, G::circuit, k::kBlue, L::solid},
        PaperCase{k::kDarkGreen, true, G::circuit, k::kDarkGreen, L::solid},
        PaperCase{k::kLightGreen, true, G::circuit, k::kPaperLightGreen, L::solid},
        PaperCase{k::kOrange, true, G::circuit, k::kOrange, L::solid},
        PaperCase{k::kCyan, true, G::projectile, k::kPaperCyan, L::solid},
        PaperCase{k::kGreen, true, G::projectile, k::kPaperGreen, L::solid},
        PaperCase{k::kMagenta, true, G::projectile, k::kMagenta, L::solid},
        PaperCase{k::kDarkGreen, true, G::projectile, k::kBlack, L::solid},
        // black and white: all black, the voltage and the speed dashed
        PaperCase{k::kRed, false, G::circuit, k::kBlack, L::solid},
        PaperCase{k::kBlue, false, G::circuit, k::kBlack, L::dashed},
        PaperCase{k::kGreen, false, G::circuit, k::kBlack, L::solid},
        PaperCase{k::kCyan, false, G::projectile, k::kBlack, L::solid},
        PaperCase{k::kGreen, false, G::projectile, k::kBlack, L::dashed},
        PaperCase{k::kBlue, false, G::projectile, k::kBlack, L::solid},
        PaperCase{k::kWhite, false, G::projectile, k::kBlack, L::solid}));

// The paper passes the style on with the colour, so that a trace keeps its dashes only while
// its colour is in force.
TEST(PaperSurface, StyleFollowsTheColour) {
  RecordingPage page;
  PaperSurface paper(page, false, PrintedGraph::circuit);
  paper.set_colour(colours::kBlue);
  paper.line(0, 0, 1, 1);
  paper.set_colour(colours::kRed);
  paper.line(1, 1, 2, 2);
  ASSERT_EQ(page.lines().size(), 2u);
  EXPECT_EQ(page.lines()[0].style, LineStyle::dashed);
  EXPECT_EQ(page.lines()[1].style, LineStyle::solid);
  EXPECT_EQ(page.lines()[0].colour, colours::kBlack);
}

}  // namespace
}  // namespace tarvik
