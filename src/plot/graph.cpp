#include "plot/graph.h"

#include "plot/clipped.h"
#include "plot/frame.h"
#include "plot/legend.h"
#include "plot/trace_list.h"

namespace tarvik {

GraphDrawing::GraphDrawing(DrawingSurface& circuit, DrawingSurface& projectile,
                           float simulation_window_width, RunSink* observer,
                           const TraceRecord* behind, bool records)
    : circuit_(circuit),
      projectile_(projectile),
      window_width_(simulation_window_width),
      observer_(observer),
      behind_(behind),
      records_(records) {}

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
  // The earlier run goes first, so that this run's traces are drawn over it.
  behind_drawn_ = behind_ != nullptr && (circuit_.keeps_lines() || projectile_.keeps_lines());
  if (behind_drawn_)
    behind_->draw(circuit_, projectile_, graph_mappings(scales_, circuit_, projectile_));
  behind_ = nullptr;
  if (records_) {
    record_.emplace(Traces::start_sample(setup.start_speed, setup.start_position),
                    scales_.timescale_us);
  }
  traces_.emplace(circuit_, projectile_, scales_, setup.start_speed, setup.start_position,
                  observer_, record_ ? &*record_ : nullptr);
  return *traces_;
}

// Placing the texts reads the run and writes only the surfaces and the layout, so where no
// surface places texts the layout stays empty and nothing else changes.
AnnotationLayout GraphDrawing::finish(const Store& store, const SummaryTexts& texts) {
  traces_->finish();
  if (!circuit_.places_texts() && !projectile_.places_texts()) return {};
  const TimeRow circuit_row = draw_circuit_scales(circuit_, scales_);
  const TimeRow projectile_row = draw_projectile_scales(projectile_, scales_);
  AnnotationLayout layout =
      draw_annotations(circuit_, projectile_, texts, store, scales_, window_width_);
  draw_legend(circuit_, circuit_row, legend_entries(GraphKind::circuit, behind_drawn_));
  draw_legend(projectile_, projectile_row, legend_entries(GraphKind::projectile, behind_drawn_));
  return layout;
}

namespace {

// A run's samples depend on neither the cursor's time nor the hint the texts carry.
bool same_run(RunSetup a, RunSetup b) {
  a.cursor_time = b.cursor_time;
  a.inputs.switch_off_hint = b.inputs.switch_off_hint;
  return a == b;
}

// The design's name at the left of the page's foot, the date at its right.
void draw_page_foot(DrawingSurface& page, const PageHeader& header) {
  const double y = page.height() - page.line_height();
  page.set_colour(colours::kWhite);
  move_text(page, 0, y);
  page.print_line(header.name);
  move_text(page, page.width() - page.text_width(header.date), y);
  page.print_line(header.date);
}

}  // namespace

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
  const bool on_screen = !printed_ && setup.inputs.variant == RunVariant::screen;
  if (on_screen && !(last_setup_ && same_run(*last_setup_, setup))) {
    previous_run_ = std::move(last_run_);
    last_run_.reset();
  }
  const TraceRecord* behind =
      on_screen && previous_run_shown_ && previous_run_ ? &*previous_run_ : nullptr;
  drawings_.push_back(std::make_unique<GraphDrawing>(
      circuit, projectile, screen.simulation_window_width, observer_, behind, on_screen));
  if (on_screen) last_setup_ = setup;
  return drawings_.back()->start(store, setup);
}

void ScreenGraphs::redraw_finished(const Store& store, const RunSetup&,
                                   const RedrawRecord& record) {
  AnnotationLayout drawn = drawings_.back()->finish(store, record.texts);
  if (std::optional<TraceRecord> kept = drawings_.back()->take_record())
    last_run_ = std::move(kept);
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
  if (page_header_) draw_page_foot(*paper_, page_header_());
  const bool printed = page_->end_document();
  printed_.reset();
  paper_.reset();
  page_ = nullptr;
  return printed;
}

}  // namespace tarvik
