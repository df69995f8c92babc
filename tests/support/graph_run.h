#pragma once
// Redraws for the drawing tests: one run of a store and inputs drawn on the screen's graphs as
// a session's redraw is drawn, or a print of one graph on a page with the other redrawn on the
// screen. The tests of the drawing start from a store rather than from a whole session.

#include <optional>

#include "plot/graph.h"
#include "sim/run_outcome.h"
#include "sim/run_simulation.h"

namespace tarvik {

struct RedrawResult {
  RunSummary summary;
  SummaryTexts texts;
  AnnotationLayout layout;  // where the screen's texts are, after this run
  std::optional<PrintedGraph> printed;
  bool page_ok = true;
};

// Surfaces that stay for the test's whole run.
inline std::function<ScreenSurfaces()> screen_surfaces(DrawingSurface& circuit,
                                                       DrawingSurface& projectile,
                                                       float window_width) {
  return [&circuit, &projectile, window_width] {
    return ScreenSurfaces{circuit, projectile, window_width};
  };
}

// One run of `store` watched by `view`, its outcome left in the store.
inline RedrawRecord redraw_on(RedrawView& view, Store& store, const ParsedInputs& inputs) {
  const RunSetup setup = run_setup(store, inputs);
  RunResult run = simulate(setup, view.redraw_started(store, setup));
  apply_outcome(store, run.outcome);
  RedrawRecord record{std::move(run.summary), {}};
  record.texts = summary_texts(record.summary, store, inputs.variant != RunVariant::screen,
                               inputs.field_table_missing, inputs.switch_off_hint);
  view.redraw_finished(store, setup, record);
  return record;
}

// One run of `store` drawn by `screen`, its outcome left in the store.
inline RedrawResult run_on(ScreenGraphs& screen, Store& store, const ParsedInputs& inputs) {
  RedrawRecord record = redraw_on(screen, store, inputs);
  RedrawResult result;
  result.summary = std::move(record.summary);
  result.texts = std::move(record.texts);
  result.layout = screen.layout();
  return result;
}

inline RedrawResult draw_graph(Store& store, const ParsedInputs& inputs, DrawingSurface& circuit,
                               DrawingSurface& projectile, float window_width,
                               RunSink* observer = nullptr) {
  ScreenGraphs screen(screen_surfaces(circuit, projectile, window_width), nullptr);
  screen.set_observer(observer);
  ParsedInputs screen_inputs = inputs;
  screen_inputs.variant = RunVariant::screen;
  return run_on(screen, store, screen_inputs);
}

inline RedrawResult draw_graph(Store& store, const RunInputs& inputs, DrawingSurface& circuit,
                               DrawingSurface& projectile, float window_width,
                               RunSink* observer = nullptr) {
  return draw_graph(store, parse_inputs(inputs), circuit, projectile, window_width, observer);
}

inline ParsedInputs print_inputs(RunInputs inputs, PrintedGraph graph) {
  inputs.variant =
      graph == PrintedGraph::circuit ? RunVariant::print_circuit : RunVariant::print_projectile;
  return parse_inputs(inputs);
}

// `screen` is the graph that is not printed; the printed one is on paper only.
inline RedrawResult print_page(Store& store, const RunInputs& inputs, PageSurface& page,
                               DrawingSurface& screen, bool colour, float window_width,
                               RunSink* observer, PrintedGraph graph) {
  ScreenGraphs graphs(screen_surfaces(screen, screen, window_width), nullptr);
  graphs.set_observer(observer);
  graphs.start_print(page, graph, colour);
  RedrawResult result = run_on(graphs, store, print_inputs(inputs, graph));
  result.printed = graph;
  result.page_ok = graphs.finish_print();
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
