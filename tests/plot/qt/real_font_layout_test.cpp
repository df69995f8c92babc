// The result lines of a redraw in the program's own font on the on-screen drawing area, at
// the design size and at a wide and a narrow one: apart and within the graph, but for the
// projectile line, which is wider than a graph of the design size even at the smallest font
// size and then starts at the left edge.

#include <gtest/gtest.h>

#include "graph_run.h"
#include "plot/qt/drawing_area.h"
#include "switched_store.h"

namespace tarvik {
namespace {

struct SizeCase {
  double width, height;
  int topology;
};

class RealFontLayout : public ::testing::TestWithParam<SizeCase> {};

void expect_apart_within(const std::vector<SummaryLine>& lines, const TextLayout& layout) {
  ASSERT_EQ(layout.boxes.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextBox& a = layout.boxes[i];
    EXPECT_GE(a.x, 0) << lines[i].text;
    EXPECT_LE(a.right(), layout.surface_width) << lines[i].text;
    EXPECT_GE(a.y, 0) << lines[i].text;
    EXPECT_LE(a.bottom(), layout.surface_height) << lines[i].text;
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      EXPECT_FALSE(overlap(a, layout.boxes[j])) << lines[i].text << " | " << lines[j].text;
    }
  }
}

TEST_P(RealFontLayout, ResultLinesApartWithinTheGraph) {
  const SizeCase& c = GetParam();
  DrawingArea circuit_area, projectile_area;
  circuit_area.set_size_twips(c.width, c.height);
  projectile_area.set_size_twips(c.width, c.height);
  Store store = testing::switched_default_store(c.topology, 300);
  const RedrawResult result =
      draw_graph(store, RunInputs{}, circuit_area.surface(), projectile_area.surface(), 7320);
  {
    SCOPED_TRACE("circuit");
    expect_apart_within(result.texts.circuit, result.layout.circuit);
  }
  {
    SCOPED_TRACE("projectile");
    expect_apart_within(result.texts.projectile, result.layout.projectile);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RealFontLayout,
                         ::testing::Values(SizeCase{7095, 6015, 4}, SizeCase{12000, 6015, 4},
                                           SizeCase{4800, 6015, 4}, SizeCase{7095, 6015, 2},
                                           SizeCase{4800, 4000, 2}));

}  // namespace
}  // namespace tarvik
