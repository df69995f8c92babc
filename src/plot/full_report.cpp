#include "plot/full_report.h"

#include <algorithm>

#include "plot/graph.h"
#include "plot/page_region.h"
#include "plot/paper.h"

namespace tarvik {
namespace {

constexpr float kHeaderPoints = 9;
constexpr float kBodyPoints = 10;
constexpr const char* kIndent = "  ";
// The graphs keep the shape of the screen's drawing areas.
constexpr float kGraphAspect = 6015.0f / 7095.0f;

// The header line and an empty line of its size; returns where the page's body starts.
float draw_header(ReportPages& pages, const FullReport& report) {
  pages.set_colour(colours::kBlack);
  pages.set_font_size(kHeaderPoints);
  pages.set_text_position(0, 0);
  pages.print_line(report.name);
  pages.set_text_position(pages.width() - pages.text_width(report.date), 0);
  pages.print_line(report.date);
  return 2 * pages.line_height();
}

void new_page(ReportPages& pages, const FullReport& report, float& y) {
  pages.new_page();
  y = draw_header(pages, report);
}

std::vector<std::string> result_lines(const FullReport& report) {
  std::vector<std::string> lines = report.coil_lines;
  lines.emplace_back();
  const std::vector<std::string> graphs = graph_result_lines(report.texts);
  lines.insert(lines.end(), graphs.begin(), graphs.end());
  return lines;
}

// Line after line, a new page where the next one would run past the bottom.
void draw_results(ReportPages& pages, const FullReport& report) {
  float y = draw_header(pages, report);
  for (const std::string& line : result_lines(report)) {
    pages.set_font_size(kBodyPoints);
    if (y + pages.line_height() > pages.height()) {
      new_page(pages, report, y);
      pages.set_font_size(kBodyPoints);
    }
    pages.set_text_position(0, y);
    pages.print_line(line);
    y = pages.text_y();
  }
}

// Both graphs one above the other below the header, as large as the page lets them be.
void draw_graphs(ReportPages& pages, const FullReport& report, const RedrawAgain& redraw_again,
                 float simulation_window_width) {
  float top = 0;
  new_page(pages, report, top);
  const float gap = top;
  const float height = std::min(pages.width() * kGraphAspect, (pages.height() - top - gap) / 2);
  const float width = height / kGraphAspect;
  const float left = (pages.width() - width) / 2;
  PageRegion circuit_area(pages, {left, top, width, height});
  PageRegion projectile_area(pages, {left, top + height + gap, width, height});
  PaperSurface circuit(circuit_area, true, PrintedGraph::circuit);
  PaperSurface projectile(projectile_area, true, PrintedGraph::projectile);
  GraphDrawing drawing(circuit, projectile, simulation_window_width);
  redraw_again(drawing);
}

}  // namespace

std::vector<std::string> graph_result_lines(const SummaryTexts& texts) {
  std::vector<std::string> lines;
  const std::pair<const char*, const std::vector<SummaryLine>*> graphs[] = {
      {"Circuit graph", &texts.circuit}, {"Projectile graph", &texts.projectile}};
  for (const auto& [title, graph_lines] : graphs) {
    lines.emplace_back(title);
    for (const SummaryLine& line : *graph_lines) lines.push_back(kIndent + line.text);
  }
  return lines;
}

bool lay_out_full_report(ReportPages& pages, const FullReport& report,
                         const RedrawAgain& redraw_again, float simulation_window_width) {
  draw_results(pages, report);
  draw_graphs(pages, report, redraw_again, simulation_window_width);
  return pages.end_document();
}

}  // namespace tarvik
