/*
 * Lays out the printed report on recorded pages and checks what lands where: name and date at the
 * top of each page, coil lines and results first, both graphs on the last page. RecordingReport
 * stores a page whenever the next one begins or the document ends. The fixture first draws on
 * ordinary surfaces to get the result texts, then hands the layout a callback that draws the
 * graphs once more and counts its calls. The listing of result lines is also tested by itself.
 */
#include "plot/full_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graph_run.h"
#include "graph_store.h"
#include "plot/paper.h"
#include "recording_surface.h"

namespace tarvik {
namespace {

// A4 inside the report's margins, in twips.
constexpr float kPageWidth = 10205;
// Together 180 by 267 mm at 1440 twips to the inch: 180 / 25.4 * 1440 = 10204.7 and 267 / 25.4 *
// 1440 = 15137.0.
constexpr float kPageHeight = 15137;

struct RecordedPage {
  std::vector<RecordedText> texts;
  std::vector<RecordedLine> lines;
  std::vector<RecordedCircle> circles;
};

// Keeps what each page received; a page begins cleared, as a new sheet is white.
class RecordingReport final : public BasicRecordingSurface<ReportPages> {
 public:
  RecordingReport() : BasicRecordingSurface(kPageWidth, kPageHeight) {}
  // Called between pages, so the finished page is copied before clear() empties the lists. No
  // new_page() follows the last page; end_document() stores that one, and pages() is complete only
  // after it.
  void new_page() override {
    keep_page();
    clear();
  }
  bool end_document() override {
    keep_page();
    ++ended_;
    return true;
  }
  const std::vector<RecordedPage>& pages() const { return pages_; }
  int ended() const { return ended_; }

 private:
  void keep_page() { pages_.push_back({texts(), lines(), circles()}); }
  std::vector<RecordedPage> pages_;
  int ended_ = 0;
};

std::size_t lines_in(const RecordedPage& page, Colour colour) {
  return static_cast<std::size_t>(std::count_if(page.lines.begin(), page.lines.end(),
                                                [&](const auto& l) { return l.colour == colour; }));
}

// Compares whole texts, so a line that was cut short or split is not found.
bool holds_text(const RecordedPage& page, const std::string& text) {
  for (const RecordedText& t : page.texts) {
    if (t.text == text) return true;
  }
  return false;
}

std::vector<std::string> numbered_lines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("Coil line " + std::to_string(i));
  return lines;
}

class FullReportLayout : public ::testing::Test {
 protected:
  // The redraw the report draws once more: the controlled topology, so that the switch-off
  // marker, its circles and its texts come along.
  RedrawAgain redraw_again() {
    // Captures the fixture, which outlives the test body. The callback leaves the drawn texts and
    // its call count there for the checks after the layout.
    return [this](RedrawView& view) {
      ParsedInputs inputs = parse_inputs(RunInputs{});
      drawn_ = redraw_on(view, store_, inputs).texts;
      ++redraws_;
    };
  }

  FullReport report(int coil_lines) {
    // The first run works on a copy, because a run writes into its store and the callback is to
    // start from the untouched one.
    Store first = store_;
    ParsedInputs inputs = parse_inputs(RunInputs{});
    RecordingSurface circuit, projectile;
    const RedrawResult last = draw_graph(first, inputs, circuit, projectile, kWindowWidth);
    return {"coil.tarvik", "2031-05-06", numbered_lines(coil_lines), last.texts};
  }

  static constexpr float kWindowWidth = 7320;
  Store store_ = testing::graph_store(2);
  SummaryTexts drawn_;
  int redraws_ = 0;
};

TEST_F(FullReportLayout, TheResultsComeFirstAndBothGraphsLast) {
  RecordingReport pages;
  const FullReport given = report(38);
  ASSERT_TRUE(lay_out_full_report(pages, given, redraw_again(), kWindowWidth));
  EXPECT_EQ(pages.ended(), 1);
  EXPECT_EQ(redraws_, 1);
  ASSERT_EQ(pages.pages().size(), 2u);
  const RecordedPage& results = pages.pages()[0];
  for (const std::string& line : given.coil_lines) EXPECT_TRUE(holds_text(results, line)) << line;
  for (const std::string& line : graph_result_lines(given.texts)) {
    EXPECT_TRUE(holds_text(results, line)) << line;
  }
  // A line here would mean that part of a graph had slipped onto the results page.
  EXPECT_TRUE(results.lines.empty());
  // The graph page holds the traces and every result text the redraw drew on its graphs.
  const RecordedPage& graphs = pages.pages()[1];
  for (const Colour trace : {colours::kRed, colours::kBlue}) {
    // Traces change colour on paper, so the screen colour is translated before counting. The high
    // count tells a whole trace from a few stray strokes.
    EXPECT_GT(lines_in(graphs, paper_colour(trace, true, PrintedGraph::circuit)), 4000u);
  }
  for (const Colour trace : {colours::kGreen, colours::kCyan}) {
    EXPECT_GT(lines_in(graphs, paper_colour(trace, true, PrintedGraph::projectile)), 4000u);
  }
  EXPECT_EQ(graphs.circles.size(), 4u);
  for (const SummaryLine& line : drawn_.circuit) EXPECT_TRUE(holds_text(graphs, line.text));
  for (const SummaryLine& line : drawn_.projectile) EXPECT_TRUE(holds_text(graphs, line.text));
}

TEST_F(FullReportLayout, EveryPageBeginsWithTheNameAndTheDate) {
  RecordingReport pages;
  ASSERT_TRUE(lay_out_full_report(pages, report(150), redraw_again(), kWindowWidth));
  // 150 coil lines need more than one page, so the check also reaches a page on which the text
  // continues.
  ASSERT_GE(pages.pages().size(), 3u);
  for (const RecordedPage& page : pages.pages()) {
    ASSERT_GE(page.texts.size(), 2u);
    EXPECT_EQ(page.texts[0].text, "coil.tarvik");
    EXPECT_EQ(page.texts[0].x, 0);
    EXPECT_EQ(page.texts[0].y, 0);
    EXPECT_EQ(page.texts[1].text, "2031-05-06");
    EXPECT_FLOAT_EQ(page.texts[1].x + page.texts[1].width, kPageWidth);
  }
}

// Lines continue on the next page in order, and nothing runs past a page's edges; the graphs
// keep apart, the circuit graph above.
TEST_F(FullReportLayout, NothingLeavesItsPage) {
  RecordingReport pages;
  const FullReport given = report(150);
  ASSERT_TRUE(lay_out_full_report(pages, given, redraw_again(), kWindowWidth));
  std::vector<std::string> body;
  // Leaves out the last page, which holds the graphs. Written as p + 1 < size() it also holds for
  // an empty list, where size() - 1 would wrap around.
  for (std::size_t p = 0; p + 1 < pages.pages().size(); ++p) {
    const std::vector<RecordedText>& texts = pages.pages()[p].texts;
    // Texts 0 and 1 are the name and the date.
    for (std::size_t i = 2; i < texts.size(); ++i) {
      body.push_back(texts[i].text);
      EXPECT_GT(texts[i].y, texts[1].y + texts[1].height);
      EXPECT_LE(texts[i].y + texts[i].height, kPageHeight) << texts[i].text;
    }
  }
  // std::equal reads as many elements of body as there are coil lines, so body has to be at least
  // that long. The result lines may follow them.
  ASSERT_GE(body.size(), given.coil_lines.size());
  EXPECT_TRUE(std::equal(given.coil_lines.begin(), given.coil_lines.end(), body.begin()));
  const RecordedPage& graphs = pages.pages().back();
  float lowest_red = 0, highest_green = kPageHeight;
  for (const RecordedLine& l : graphs.lines) {
    for (const float x : {l.x1, l.x2}) EXPECT_TRUE(x >= 0 && x <= kPageWidth);
    for (const float y : {l.y1, l.y2}) EXPECT_TRUE(y > graphs.texts[1].y && y <= kPageHeight);
    if (l.colour == colours::kRed) lowest_red = std::max({lowest_red, l.y1, l.y2});
    if (l.colour == paper_colour(colours::kGreen, true, PrintedGraph::projectile))
      highest_green = std::min({highest_green, l.y1, l.y2});
  }
  // Without a line of the colour, the two values would keep their starting points, and 0 < 15137
  // would satisfy the last comparison. These two checks rule that out.
  EXPECT_GT(lowest_red, 0);
  EXPECT_LT(highest_green, kPageHeight);
  EXPECT_LT(lowest_red, highest_green);
}

TEST(GraphResultLines, EachGraphsTitleThenItsLinesIndented) {
  SummaryTexts texts;
  texts.circuit = {{SummaryLineKind::header, "Header"},
                   {SummaryLineKind::conduction_losses, "Losses"}};
  // A line is listed by its text, whatever its kind: this peak_force line reads Speed and comes
  // out so.
  texts.projectile = {{SummaryLineKind::peak_force, "Speed"}};
  EXPECT_EQ(graph_result_lines(texts),
            (std::vector<std::string>{"Circuit graph", "  Header", "  Losses", "Projectile graph",
                                      "  Speed"}));
}

}  // namespace
}  // namespace tarvik
