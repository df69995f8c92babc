#pragma once
// A redraw for the drawing tests: one run of the store and the inputs drawn on two surfaces,
// as a session's redraw runs it, or a print of one graph on a page with the other redrawn on
// the screen. The tests of the drawing start from a store rather than from a whole session.

#include <optional>

#include "plot/graph.h"
#include "sim/run_outcome.h"
#include "sim/run_simulation.h"

namespace tarvik {

struct RedrawResult {
  RunSummary summary;
  SummaryTexts texts;
  AnnotationLayout layout;
  std::optional<PrintedGraph> printed;
  bool page_ok = true;
};

inline RedrawResult run_and_draw(Store& store, ParsedInputs inputs, DrawingSurface& circuit,
                                 DrawingSurface& projectile, float window_width,
                                 RunSink* observer) {
  GraphDrawing drawing(circuit, projectile, window_width, observer);
  const RunSetup setup = run_setup(store, inputs);
  RunResult run = simulate(setup, drawing.start(store, setup));
  apply_outcome(store, run.outcome);
  RedrawResult result;
  result.summary = std::move(run.summary);
  result.texts = summary_texts(result.summary, store, inputs.variant != RunVariant::screen,
                               inputs.field_table_missing, inputs.switch_off_hint);
  result.layout = drawing.finish(store, result.texts);
  return result;
}

inline RedrawResult draw_graph(Store& store, const ParsedInputs& inputs, DrawingSurface& circuit,
                               DrawingSurface& projectile, float window_width,
                               RunSink* observer = nullptr) {
  ParsedInputs screen = inputs;
  screen.variant = RunVariant::screen;
  return run_and_draw(store, screen, circuit, projectile, window_width, observer);
}

inline RedrawResult draw_graph(Store& store, const RunInputs& inputs, DrawingSurface& circuit,
                               DrawingSurface& projectile, float window_width,
                               RunSink* observer = nullptr) {
  return draw_graph(store, parse_inputs(inputs), circuit, projectile, window_width, observer);
}

// The page's colour mode comes first, then its size is read; the page starts in black.
inline RedrawResult print_page(Store& store, RunInputs inputs, PageSurface& page,
                               DrawingSurface& screen, bool colour, float window_width,
                               RunSink* observer, PrintedGraph graph) {
  page.set_colour_mode(colour);
  PaperSurface paper(page, colour, graph);
  paper.set_colour(colours::kWhite);
  const bool circuit_page = graph == PrintedGraph::circuit;
  inputs.variant = circuit_page ? RunVariant::print_circuit : RunVariant::print_projectile;
  RedrawResult result = run_and_draw(
      store, parse_inputs(inputs), circuit_page ? static_cast<DrawingSurface&>(paper) : screen,
      circuit_page ? screen : static_cast<DrawingSurface&>(paper), window_width, observer);
  result.printed = graph;
  result.page_ok = page.end_document();
  return result;
}

inline RedrawResult print_graph(Store& store, const RunInputs& inputs, PageSurface& page,
                                DrawingSurface& screen_projectile, bool colour, float window_width,
                                RunSink* observer = nullptr) {
  return print_page(store, inputs, page, screen_projectile, colour, window_width, observer,
                    PrintedGraph::circuit);
}

inline RedrawResult print_graph_dina(Store& store, const RunInputs& inputs, PageSurface& page,
                                     DrawingSurface& screen_circuit, bool colour,
                                     float window_width, RunSink* observer = nullptr) {
  return print_page(store, inputs, page, screen_circuit, colour, window_width, observer,
                    PrintedGraph::projectile);
}

}  // namespace tarvik
