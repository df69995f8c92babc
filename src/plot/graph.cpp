#include "plot/graph.h"

#include "plot/annotations.h"
#include "plot/frame.h"
#include "plot/paper.h"
#include "plot/traces.h"

namespace tarvik {
namespace {

// Everything of a redraw after the axes: the run drawn step by step, the scales, the
// result texts and the switch-off marker.
RedrawResult run_and_annotate(Store& store, const RunInputs& inputs, RunVariant variant,
                              DrawingSurface& circuit, DrawingSurface& projectile,
                              const GraphScales& scales, float window_width, RunSink* observer) {
  RunInputs run_inputs = inputs;
  run_inputs.variant = variant;
  Traces traces(circuit, projectile, scales, store.StartSpeed, observer);
  RedrawResult result;
  result.summary = run_simulation(store, run_inputs, traces);
  traces.finish();
  draw_scales(circuit, projectile, scales);
  result.texts = summary_texts(result.summary, store, variant != RunVariant::screen);
  draw_annotations(circuit, projectile, result.texts, store, scales, window_width);
  return result;
}

// The page's colour mode comes first, then its size is read; the page starts in black.
PaperSurface set_up_page(PageSurface& page, bool colour, PrintedGraph graph) {
  page.set_colour_mode(colour);
  PaperSurface paper(page, colour, graph);
  paper.set_colour(colours::kWhite);
  return paper;
}

}  // namespace

RedrawResult draw_graph(Store& store, const RunInputs& inputs, DrawingSurface& circuit,
                        DrawingSurface& projectile, float simulation_window_width,
                        RunSink* observer) {
  const GraphScales scales = graph_scales(store, inputs.timescale_text);
  draw_axes(circuit, projectile, scales);
  return run_and_annotate(store, inputs, RunVariant::screen, circuit, projectile, scales,
                          simulation_window_width, observer);
}

RedrawResult print_graph(Store& store, const RunInputs& inputs, PageSurface& page,
                         DrawingSurface& screen_projectile, bool colour,
                         float simulation_window_width, RunSink* observer) {
  PaperSurface paper = set_up_page(page, colour, PrintedGraph::circuit);
  const GraphScales scales = graph_scales(store, inputs.timescale_text);
  screen_projectile.clear();
  draw_circuit_axes(paper);
  draw_projectile_axes(screen_projectile, scales);
  RedrawResult result =
      run_and_annotate(store, inputs, RunVariant::print_circuit, paper, screen_projectile, scales,
                       simulation_window_width, observer);
  result.page_ok = page.end_document();
  return result;
}

RedrawResult print_graph_dina(Store& store, const RunInputs& inputs, PageSurface& page,
                              DrawingSurface& screen_circuit, bool colour,
                              float simulation_window_width, RunSink* observer) {
  PaperSurface paper = set_up_page(page, colour, PrintedGraph::projectile);
  const GraphScales scales = graph_scales(store, inputs.timescale_text);
  screen_circuit.clear();
  draw_circuit_axes(screen_circuit);
  draw_projectile_axes(paper, scales);
  RedrawResult result =
      run_and_annotate(store, inputs, RunVariant::print_projectile, screen_circuit, paper, scales,
                       simulation_window_width, observer);
  result.page_ok = page.end_document();
  return result;
}

}  // namespace tarvik
