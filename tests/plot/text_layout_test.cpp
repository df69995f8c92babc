// Every text of both graphs keeps clear of every other: the result lines of a redraw, the
// axis labels and titles, and the cursor readout drawn on top, for every topology, with and
// without the projectile, the readout and the switch-off marker, with the projectile graph's
// note of a missing field table, at the design size and at a wide and a narrow one. The boxes the
// redraw reports are those the lines were drawn in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph_run.h"
#include "plot/readout.h"
#include "recording_surface.h"
#include "switched_store.h"

namespace tarvik {
namespace {

struct LayoutCase {
  int topology;
  bool projectile;
  bool cursor;
  float width;
  float height;
  bool field_table_missing = false;
};

std::string name_of(const ::testing::TestParamInfo<LayoutCase>& info) {
  const LayoutCase& c = info.param;
  return "topology" + std::to_string(c.topology) + (c.projectile ? "_projectile" : "_circuit") +
         (c.cursor ? "_cursor" : "") + "_" + std::to_string(static_cast<int>(c.width)) + "x" +
         std::to_string(static_cast<int>(c.height)) + (c.field_table_missing ? "_no_table" : "");
}

std::vector<LayoutCase> all_cases() {
  std::vector<LayoutCase> cases;
  const std::pair<float, float> sizes[] = {{7095, 6015}, {12000, 6015}, {4800, 6015}};
  for (int topology = 0; topology <= 5; ++topology) {
    for (const bool projectile : {false, true}) {
      for (const bool cursor : {false, true}) {
        for (const auto& [w, h] : sizes) {
          cases.push_back({topology, projectile, cursor, w, h});
          if (projectile) cases.push_back({topology, projectile, cursor, w, h, true});
        }
      }
    }
  }
  return cases;
}

bool same_place(const RecordedText& t, const TextBox& box) {
  return t.x == static_cast<float>(box.x) && t.y == static_cast<float>(box.y);
}

struct Classified {
  std::vector<TextBox> results;  // as the redraw reports them
  std::vector<TextBox> readout;  // as drawn
  std::vector<TextBox> frame;    // the visible part of every other text
};

// Splits what a surface holds into the result lines, the readout lines and the frame's texts,
// and checks that each result line was drawn where the redraw says.
Classified classify(const RecordingSurface& s, const std::vector<SummaryLine>& lines,
                    const TextLayout& layout, const std::vector<std::string>& readout) {
  Classified out;
  EXPECT_EQ(layout.boxes.size(), lines.size());
  EXPECT_EQ(layout.surface_width, s.width());
  EXPECT_EQ(layout.surface_height, s.height());
  std::vector<bool> used(s.texts().size(), false);
  for (std::size_t i = 0; i < lines.size() && i < layout.boxes.size(); ++i) {
    const TextBox& box = layout.boxes[i];
    bool found = false;
    for (std::size_t k = 0; k < s.texts().size(); ++k) {
      const RecordedText& t = s.texts()[k];
      if (!used[k] && t.text == lines[i].text && same_place(t, box)) {
        EXPECT_FLOAT_EQ(t.width, static_cast<float>(box.width)) << t.text;
        EXPECT_FLOAT_EQ(t.height, static_cast<float>(box.height)) << t.text;
        used[k] = found = true;
        break;
      }
    }
    EXPECT_TRUE(found) << lines[i].text;
    out.results.push_back(box);
  }
  for (std::size_t k = 0; k < s.texts().size(); ++k) {
    if (used[k]) continue;
    const RecordedText& t = s.texts()[k];
    const bool readout_line = std::find(readout.begin(), readout.end(), t.text) != readout.end();
    if (readout_line) {
      out.readout.push_back({t.x, t.y, t.width, t.height});
      continue;
    }
    const auto first = t.text.find_first_not_of(' ');
    if (first == std::string::npos) continue;  // an empty line or a blank letter
    const auto last = t.text.find_last_not_of(' ');
    const float per_char = t.width / static_cast<float>(t.text.size());
    out.frame.push_back({t.x + per_char * static_cast<float>(first), t.y,
                         per_char * static_cast<float>(last - first + 1), t.height});
  }
  return out;
}

bool inside(const TextBox& b, float width, float height) {
  return b.x >= 0 && b.y >= 0 && b.right() <= width && b.bottom() <= height;
}

void expect_apart(const std::vector<TextBox>& a, const std::vector<TextBox>& b, const char* what) {
  for (const TextBox& x : a) {
    for (const TextBox& y : b) {
      EXPECT_FALSE(overlap(x, y)) << what << ": (" << x.x << ", " << x.y << ", " << x.width << ", "
                                  << x.height << ") and (" << y.x << ", " << y.y << ", " << y.width
                                  << ", " << y.height << ")";
    }
  }
}

void expect_layout(const RecordingSurface& s, const std::vector<SummaryLine>& lines,
                   const TextLayout& layout, const std::vector<std::string>& readout) {
  const Classified c = classify(s, lines, layout, readout);
  for (std::size_t i = 0; i < c.results.size(); ++i) {
    for (std::size_t j = i + 1; j < c.results.size(); ++j) {
      EXPECT_FALSE(overlap(c.results[i], c.results[j])) << lines[i].text << " | " << lines[j].text;
    }
    EXPECT_TRUE(inside(c.results[i], s.width(), s.height())) << lines[i].text;
  }
  expect_apart(c.results, c.frame, "result and axis text");
  expect_apart(c.results, c.readout, "result and readout");
  expect_apart(c.readout, c.frame, "readout and axis text");
  for (const TextBox& b : c.readout) EXPECT_TRUE(inside(b, s.width(), s.height()));
}

class TextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayoutTest, NoTextOverlapsAnotherOrLeavesTheGraph) {
  const LayoutCase& c = GetParam();
  // The switch-off placed at 300 us, within the timescale and early enough for the energy
  // recovery lines; the cursor reads there too.
  Store store = testing::switched_default_store(c.topology, 300);
  store.NoProjectile = !c.projectile;
  RecordingSurface circuit(c.width, c.height);
  RecordingSurface projectile(c.width, c.height);
  const RunInputs inputs{.field_table_missing = c.field_table_missing};
  const RedrawResult result = draw_graph(store, inputs, circuit, projectile, 7320);
  const bool noted =
      projectile.find_text("Field solver: no table, analytic model shown") != nullptr;
  EXPECT_EQ(noted, c.field_table_missing);
  if (c.topology >= 4) {
    ASSERT_NE(circuit.find_text("Energy percent="), nullptr);
  }
  std::vector<std::string> circuit_readout, projectile_readout;
  if (c.cursor) {
    const double f = 300.0 / 5000;
    const ReadoutLines on_circuit =
        draw_circuit_readout(circuit, store, 0.1 * c.width + 0.8 * c.width * f, f, 5000, 7320);
    const ReadoutLines on_projectile = draw_projectile_readout(
        projectile, store, 0.1 * c.width + 0.8 * c.width * f, f, 5000, 7320);
    circuit_readout = {on_circuit.time, on_circuit.first, on_circuit.second};
    projectile_readout = {on_projectile.time, on_projectile.first, on_projectile.second};
  }
  {
    SCOPED_TRACE("circuit graph");
    expect_layout(circuit, result.texts.circuit, result.layout.circuit, circuit_readout);
  }
  {
    SCOPED_TRACE("projectile graph");
    expect_layout(projectile, result.texts.projectile, result.layout.projectile,
                  projectile_readout);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGraph, TextLayoutTest, ::testing::ValuesIn(all_cases()), name_of);

}  // namespace
}  // namespace tarvik
