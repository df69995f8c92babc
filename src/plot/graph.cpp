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

std::array<float, 7> ScreenGraphs::sizes_of(const ScreenSurfaces& screen) {
  return {screen.circuit.width(),        screen.circuit.height(),
          screen.circuit.merge_width(),  screen.projectile.width(),
          screen.projectile.height(),    screen.projectile.merge_width(),
          screen.simulation_window_width};
}

bool ScreenGraphs::shows_redraw(const Store& store, const RunSetup& setup) {
  return shown_ && shown_->setup == setup && shown_->store == store &&
         shown_->sizes == sizes_of(surfaces_());
}

// A redraw that starts inside another, or a print's, leaves a picture that no single redraw
// drew.
RunSink& ScreenGraphs::redraw_started(const Store& store, const RunSetup& setup) {
  const ScreenSurfaces screen = surfaces_();
  shown_.reset();
  if (drawings_.empty() && !printed_) {
    drawing_ = DrawnFrom{store, setup, sizes_of(screen)};
  } else {
    drawing_.reset();
  }
  DrawingSurface& circuit =
      printed_ == PrintedGraph::circuit ? static_cast<DrawingSurface&>(*paper_) : screen.circuit;
  DrawingSurface& projectile = printed_ == PrintedGraph::projectile
                                   ? static_cast<DrawingSurface&>(*paper_)
                                   : screen.projectile;
  drawings_.push_back(std::make_unique<GraphDrawing>(circuit, projectile,
                                                     screen.simulation_window_width, observer_));
  return drawings_.back()->start(store, setup);
}

void ScreenGraphs::redraw_finished(const Store& store, const RunSetup&,
                                   const RedrawRecord& record) {
  AnnotationLayout drawn = drawings_.back()->finish(store, record.texts);
  drawings_.pop_back();
  if (drawings_.empty()) {
    if (!cancelled_by_sink(record.summary)) shown_ = std::move(drawing_);
    drawing_.reset();
  }
  if (printed_ != PrintedGraph::circuit) layout_.circuit = std::move(drawn.circuit);
  if (printed_ != PrintedGraph::projectile) layout_.projectile = std::move(drawn.projectile);
}

bool ScreenGraphs::print_started(PrintedGraph graph, bool colour) {
  if (!printing_) return false;
  opened_page_ = printing_->open_graph_page();
  if (!opened_page_) return false;
  start_print(*opened_page_, graph, colour);
  return true;
}

bool ScreenGraphs::print_finished() {
  const bool printed = finish_print();
  opened_page_.reset();
  return printed;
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
