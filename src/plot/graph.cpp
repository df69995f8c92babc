#include "plot/graph.h"

#include "plot/frame.h"

namespace tarvik {

GraphDrawing::GraphDrawing(DrawingSurface& circuit, DrawingSurface& projectile,
                           float simulation_window_width, RunSink* observer)
    : circuit_(circuit),
      projectile_(projectile),
      window_width_(simulation_window_width),
      observer_(observer) {}

// The same timescale scales the frame, the traces and the marker. A print's page starts in
// black; only the screen's graph is cleared, since the page is new.
RunSink& GraphDrawing::start(const Store& store, const RunSetup& setup) {
  scales_ = graph_scales(store, setup.inputs.timescale_us);
  switch (setup.inputs.variant) {
    case RunVariant::screen:
      draw_axes(circuit_, projectile_, scales_);
      break;
    case RunVariant::print_circuit:
    case RunVariant::print_projectile:
      (setup.inputs.variant == RunVariant::print_circuit ? projectile_ : circuit_).clear();
      draw_circuit_axes(circuit_);
      draw_projectile_axes(projectile_, scales_);
      break;
  }
  traces_.emplace(circuit_, projectile_, scales_, setup.start_speed, observer_);
  return *traces_;
}

// Placing the texts reads the run and writes only the surfaces and the layout, so where no
// surface places texts the layout stays empty and nothing else changes.
AnnotationLayout GraphDrawing::finish(const Store& store, const SummaryTexts& texts) {
  traces_->finish();
  if (!circuit_.places_texts() && !projectile_.places_texts()) return {};
  draw_scales(circuit_, projectile_, scales_);
  return draw_annotations(circuit_, projectile_, texts, store, scales_, window_width_);
}

RunSink& ScreenGraphs::start(const Store& store, const RunSetup& setup) {
  DrawingSurface& circuit =
      printed_ == PrintedGraph::circuit ? static_cast<DrawingSurface&>(*paper_) : circuit_;
  DrawingSurface& projectile =
      printed_ == PrintedGraph::projectile ? static_cast<DrawingSurface&>(*paper_) : projectile_;
  drawing_.emplace(circuit, projectile, window_width_, observer_);
  return drawing_->start(store, setup);
}

void ScreenGraphs::finish(const Store& store, const SummaryTexts& texts) {
  AnnotationLayout drawn = drawing_->finish(store, texts);
  drawing_.reset();
  if (printed_ != PrintedGraph::circuit) layout_.circuit = std::move(drawn.circuit);
  if (printed_ != PrintedGraph::projectile) layout_.projectile = std::move(drawn.projectile);
}

void ScreenGraphs::start_print(PageSurface& page, PrintedGraph graph, bool colour) {
  page.set_colour_mode(colour);
  page_ = &page;
  paper_.emplace(page, colour, graph);
  paper_->set_colour(colours::kWhite);
  printed_ = graph;
}

bool ScreenGraphs::finish_print() {
  const bool printed = page_->end_document();
  printed_.reset();
  paper_.reset();
  page_ = nullptr;
  return printed;
}

}  // namespace tarvik
