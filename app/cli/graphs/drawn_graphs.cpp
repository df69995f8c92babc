#include "graphs/drawn_graphs.h"

#include <QString>

#include "plot/qt/picture_export.h"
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

// A redraw drawn once more on a picture file, and the other graph where nobody sees it.
class PictureRedraw final : public SessionView {
 public:
  PictureRedraw(DrawingSurface& picture, bool circuit, const DrawingArea& other, float window_width)
      : picture_(picture),
        circuit_(circuit),
        unseen_(PictureFormat::png, other.size(), other.logicalDpiX()),
        window_width_(window_width) {}
  RunSink& redraw_started(const Store& store, const RunSetup& setup) override {
    drawing_.emplace(circuit_ ? picture_ : unseen_, circuit_ ? unseen_ : picture_, window_width_);
    return drawing_->start(store, setup);
  }
  void redraw_finished(const Store& store, const RunSetup&, const RedrawRecord& record) override {
    drawing_->finish(store, record.texts);
  }
  bool print_started(PrintedGraph, bool) override { return false; }
  bool print_finished() override { return false; }

 private:
  DrawingSurface& picture_;
  bool circuit_;
  PictureFile unseen_;
  float window_width_;
  std::optional<GraphDrawing> drawing_;
};

}  // namespace

DrawnGraphs::DrawnGraphs(RunSink* samples)
    : simulation_window_width_(outer_width(kSimulationClientWidth)),
      projectile_window_width_(outer_width(kProjectileClientWidth)),
      screen_(circuit_.surface(), projectile_.surface(), simulation_window_width_) {
  place(circuit_);
  place(projectile_);
  screen_.set_observer(samples);
}

RunSink& DrawnGraphs::redraw_started(const Store& store, const RunSetup& setup) {
  return screen_.start(store, setup);
}

void DrawnGraphs::redraw_finished(const Store& store, const RunSetup&, const RedrawRecord& record) {
  screen_.finish(store, record.texts);
}

bool DrawnGraphs::print_started(PrintedGraph graph, bool colour) {
  page_ = printing_.open_graph_page();
  if (!page_) return false;
  screen_.start_print(*page_, graph, colour);
  return true;
}

bool DrawnGraphs::print_finished() {
  const bool printed = screen_.finish_print();
  page_.reset();
  return printed;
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
  const bool circuit = graph == Graph::circuit;
  PictureFile picture(PictureFormat::svg, shown.size(), shown.logicalDpiX());
  PictureRedraw redraw(picture, circuit, area(circuit ? Graph::projectile : Graph::circuit),
                       simulation_window_width_);
  redraw_again(redraw);
  return picture.save(QString::fromStdString(path));
}

}  // namespace tarvik::cli

tarvik::cli::GraphOutputs* tarvik_make_graph_outputs(tarvik::RunSink* samples) {
  return new tarvik::cli::DrawnGraphs(samples);
}
