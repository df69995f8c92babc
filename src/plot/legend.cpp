/*
 * Draws a graph's legend as one row of sample lines and names, on either side of the time axis's
 * title. legend_entries picks the graph's traces, then draw_legend has place_entries measure them
 * at the surface's current font size, so the places hold only for that size.
 */
#include "plot/legend.h"

#include "plot/clipped.h"
#include "plot/graph_texts.h"
#include "plot/trace_list.h"

namespace tarvik {
namespace {

// An entry's line is as long as this text, and entries stand as far apart as it is wide.
constexpr std::string_view kLineSample = "MM";
constexpr std::string_view kEntryGap = "  ";
constexpr std::string_view kNameGap = " ";

struct PlacedEntry {
  TextBox line;
  TextBox name;
};

// Every entry's place at the size in force, or none where they do not all fit.
std::vector<PlacedEntry> place_entries(const DrawingSurface& s, const TimeRow& row,
                                       const std::vector<LegendEntry>& entries, bool must_fit) {
  const double margin = kAxisMargin * s.width();
  const double regions[2][2] = {{margin, row.title.x - margin},
                                {row.title.right() + margin, s.width() - margin}};
  const double h = s.line_height();
  const double line = s.text_width(kLineSample);
  const double name_gap = s.text_width(kNameGap);
  std::size_t region = 0;
  double x = regions[0][0];
  std::vector<PlacedEntry> placed;
  for (const LegendEntry& entry : entries) {
    const double width = line + name_gap + s.text_width(entry.name);
    // With regions 10 to 40 and 60 to 100, entries 25 wide and gaps of 5, the first takes 10 to
    // 35, the second would end at 65 and moves to 60, and the third, at 90, would end at 115 and
    // fits nowhere.
    while (region < 2 && x + width > regions[region][1]) {
      if (++region < 2) x = std::max(x, regions[region][0]);
    }
    if (region == 2) {
      if (must_fit) return {};
      region = 1;  // runs on at the right
    }
    placed.push_back(
        {{x, row.y, line, h}, {x + line + name_gap, row.y, width - line - name_gap, h}});
    x += width + s.text_width(kEntryGap);
  }
  return placed;
}

}  // namespace

std::vector<LegendEntry> legend_entries(GraphKind graph, bool previous_run) {
  std::vector<LegendEntry> entries;
  for (const TraceEntry& trace : kTraces) {
    if (trace.graph == graph) entries.push_back({trace.name, trace.colour});
  }
  // The faded colour comes from the graph's first trace, so an empty list has to be ruled out
  // before front().
  if (previous_run && !entries.empty()) {
    entries.push_back({graph_texts::kPreviousRun, faded(entries.front().colour)});
  }
  return entries;
}

std::vector<TextBox> draw_legend(DrawingSurface& s, const TimeRow& row,
                                 const std::vector<LegendEntry>& entries) {
  std::vector<PlacedEntry> placed;
  largest_fitting_size(
      s,
      [&] {
        placed = place_entries(s, row, entries, true);
        return !placed.empty();
      },
      row.font_size);
  // A failed fit leaves `placed` empty; placing again without must_fit gives every entry a place,
  // as the drawing loop indexes both lists together.
  if (placed.size() != entries.size()) placed = place_entries(s, row, entries, false);
  const float size = s.font_size();
  std::vector<TextBox> boxes;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const PlacedEntry& at = placed[i];
    s.set_colour(entries[i].colour);
    const double mid = at.line.y + at.line.height / 2;
    draw_line(s, at.line.x, mid, at.line.right(), mid);
    print_at(s, at.name.x, at.name.y, size, entries[i].name);
    s.set_font_size(size);
    // Two boxes per entry, line before name, in entry order.
    boxes.push_back(at.line);
    boxes.push_back(at.name);
  }
  s.set_font_size(kGraphFontPoints);
  return boxes;
}

}  // namespace tarvik
