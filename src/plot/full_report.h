#pragma once
// The full report: the design's results and both graphs on A4 pages, the same pages for a
// PDF file and for the report preview. The first page holds the coil report's lines and the
// result lines of the circuit and projectile graphs, continued on further pages when they do
// not fit; the last holds both graphs one above the other, drawn once more from the last
// redraw as the screen shows them, in the colours of a colour print. Every page begins with
// the design's name on the left and the date on the right.

#include <functional>
#include <string>
#include <vector>

#include "plot/drawing_surface.h"
#include "sim/redraw_view.h"
#include "sim/summary.h"

namespace tarvik {

// The report's page size, in mm, and its margins on every side; the surface's twips start
// inside the margins.
inline constexpr double kReportPageWidthMm = 210;
inline constexpr double kReportPageHeightMm = 297;
inline constexpr double kReportMarginMm = 15;

// A document of pages, each a drawing surface that starts out white.
class ReportPages : public DrawingSurface {
 public:
  virtual void new_page() = 0;
  // False when the document could not be produced.
  virtual bool end_document() = 0;
};

struct FullReport {
  std::string name;
  std::string date;
  std::vector<std::string> coil_lines;
  SummaryTexts texts;  // the last redraw's
};

// The result lines of both graphs as the report and the command line's summary list them:
// "Circuit graph", its lines indented, then "Projectile graph" and its lines.
std::vector<std::string> graph_result_lines(const SummaryTexts& texts);

// Draws the last redraw once more on the view it is given.
using RedrawAgain = std::function<void(RedrawView&)>;

// Lays out `report` on `pages` and ends the document; false when it could not be produced.
// `simulation_window_width`: the simulation window's outer width in twips, which sizes the
// switch-off circles as on the screen.
bool lay_out_full_report(ReportPages& pages, const FullReport& report,
                         const RedrawAgain& redraw_again, float simulation_window_width);

}  // namespace tarvik
