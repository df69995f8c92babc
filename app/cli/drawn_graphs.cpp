#include "drawn_graphs.h"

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

DrawnGraphs::DrawnGraphs(Printing& printing, RunSink* samples)
    : printing_(printing),
      samples_(samples),
      window_width_(outer_width(kSimulationClientWidth)),
      projectile_window_width_(outer_width(kProjectileClientWidth)) {
  place(circuit_);
  place(projectile_);
}

RunSink& DrawnGraphs::redraw_started(const Store& store, const RunSetup& setup) {
  DrawingSurface& circuit = printed_ == PrintedGraph::circuit
                                ? static_cast<DrawingSurface&>(*paper_)
                                : circuit_.surface();
  DrawingSurface& projectile = printed_ == PrintedGraph::projectile
                                   ? static_cast<DrawingSurface&>(*paper_)
                                   : projectile_.surface();
  drawing_.emplace(circuit, projectile, window_width_, samples_);
  return drawing_->start(store, setup);
}

void DrawnGraphs::redraw_finished(const Store& store, const RunSetup&, const RedrawRecord& record) {
  AnnotationLayout layout = drawing_->finish(store, record.texts);
  drawing_.reset();
  if (printed_ != PrintedGraph::circuit) layout_.circuit = std::move(layout.circuit);
  if (printed_ != PrintedGraph::projectile) layout_.projectile = std::move(layout.projectile);
}

// The page's colour mode comes first, then its size is read; the page starts in black.
bool DrawnGraphs::print_started(PrintedGraph graph, bool colour) {
  page_ = printing_.open_graph_page();
  if (!page_) return false;
  page_->set_colour_mode(colour);
  paper_.emplace(*page_, colour, graph);
  paper_->set_colour(colours::kWhite);
  printed_ = graph;
  return true;
}

bool DrawnGraphs::print_finished() {
  const bool printed = page_->end_document();
  printed_.reset();
  paper_.reset();
  page_.reset();
  return printed;
}

// The readout is drawn where a click at that time would have been, and shows the time itself
// as the whole "timescale", so that its time line shows it exactly.
ReadoutLines readout_at_time(DrawnGraphs* graphs, const Store& store, Graph graph, double time_us,
                             double timescale_us) {
  const bool circuit = graph == Graph::circuit;
  if (!graphs) {
    return circuit ? circuit_readout_lines(store, time_us)
                   : projectile_readout_lines(store, time_us);
  }
  DrawingSurface& surface = graphs->area(graph).surface();
  const double width = surface.width();
  const double x =
      timescale_us == 0 ? 0.1 * width : 0.1 * width + 0.8 * width * time_us / timescale_us;
  const float window_width = circuit ? graphs->window_width() : graphs->projectile_window_width();
  return circuit ? draw_circuit_readout(surface, store, x, 1, time_us, window_width)
                 : draw_projectile_readout(surface, store, x, 1, time_us, window_width);
}

}  // namespace tarvik::cli
