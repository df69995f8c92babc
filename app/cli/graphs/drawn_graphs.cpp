#include "graphs/drawn_graphs.h"

#include <QString>

#include "plot/qt/picture_export.h"
#include "plot/qt/report_document.h"
#include "toolkit/twips.h"

namespace tarvik::cli {
namespace {

// The graphs' drawing areas as the simulation and projectile windows place them, and those
// windows' client widths: a window's outer width adds the frame of a classic window.
constexpr double kAreaLeft = 120;
constexpr double kAreaTop = 120;
constexpr double kAreaWidth = 7095;
constexpr double kAreaHeight = 6015;
constexpr double kSimulationClientWidth = 7320;
constexpr double kProjectileClientWidth = 7335;
constexpr double kWindowFrameWidth = 120;

float outer_width(double client_width) {
  return static_cast<float>(toolkit::pixels_to_twips(toolkit::twips_to_pixels(client_width)) +
                            kWindowFrameWidth);
}

void place(DrawingArea& area) {
  area.setGeometry(toolkit::twips_rect(kAreaLeft, kAreaTop, kAreaWidth, kAreaHeight));
}

}  // namespace

DrawnGraphs::DrawnGraphs(RunSink* samples)
    : simulation_window_width_(outer_width(kSimulationClientWidth)),
      projectile_window_width_(outer_width(kProjectileClientWidth)),
      screen_(
          [this] {
            return ScreenSurfaces{circuit_.surface(), projectile_.surface(),
                                  simulation_window_width_};
          },
          &printing_) {
  place(circuit_);
  place(projectile_);
  screen_.set_observer(samples);
}

// Where a click at that time would have been; the time itself stands as the whole
// "timescale", so that the readout's time line shows it exactly.
ReadoutLines DrawnGraphs::draw_readout(const Store& store, Graph graph, double time_us,
                                       double timescale_us) {
  DrawingSurface& surface = area(graph).surface();
  const double width = surface.width();
  const double x =
      timescale_us == 0 ? 0.1 * width : 0.1 * width + 0.8 * width * time_us / timescale_us;
  if (graph == Graph::circuit) {
    return draw_circuit_readout(surface, store, x, 1, time_us, simulation_window_width_);
  }
  return draw_projectile_readout(surface, store, x, 1, time_us, projectile_window_width_);
}

bool DrawnGraphs::write_plot(Graph graph, const std::string& path,
                             const RedrawAgain& redraw_again) {
  DrawingArea& shown = area(graph);
  if (!path.ends_with(".svg")) {
    return export_picture(shown.picture(), shown.width_twips(), shown.height_twips(),
                          QString::fromStdString(path));
  }
  // The other graph is drawn as well, where nobody sees it.
  const bool circuit = graph == Graph::circuit;
  const DrawingArea& other = area(circuit ? Graph::projectile : Graph::circuit);
  PictureFile picture(PictureFormat::svg, shown.size(), shown.logicalDpiX());
  PictureFile unseen(PictureFormat::png, other.size(), other.logicalDpiX());
  GraphDrawing drawing(circuit ? picture : unseen, circuit ? unseen : picture,
                       simulation_window_width_);
  redraw_again(drawing);
  return picture.save(QString::fromStdString(path));
}

bool DrawnGraphs::write_report(const FullReport& report, const std::string& path,
                               const RedrawAgain& redraw_again) {
  const std::unique_ptr<ReportDocument> document =
      ReportDocument::pdf_file(QString::fromStdString(path));
  return lay_out_full_report(*document, report, redraw_again, simulation_window_width_);
}

}  // namespace tarvik::cli

tarvik::cli::GraphOutputs* tarvik_make_graph_outputs(tarvik::RunSink* samples) {
  return new tarvik::cli::DrawnGraphs(samples);
}
