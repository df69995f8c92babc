#include "plot/graph.h"

#include "plot/annotations.h"
#include "plot/frame.h"
#include "plot/paper.h"
#include "plot/traces.h"

namespace tarvik {
namespace {

// Everything of a redraw after the axes: the run drawn step by step, its outcome left in the
// store, then the scales, the result texts (which read that store) and the switch-off
// marker. Placing those reads the run and writes only the surfaces and the layout, so where
// no surface places texts the layout stays empty and the run's figures are the same.
RedrawResult run_and_annotate(Store& store, const ParsedInputs& inputs, RunVariant variant,
                              DrawingSurface& circuit, DrawingSurface& projectile,
                              const GraphScales& scales, float window_width, RunSink* observer) {
  ParsedInputs run_inputs = inputs;
  run_inputs.variant = variant;
  const RunSetup setup = run_setup(store, run_inputs);
  Traces traces(circuit, projectile, scales, setup.start_speed, observer);
  RunResult run = simulate(setup, traces);
  traces.finish();
  apply_outcome(store, run.outcome);
  const bool placed = circuit.places_texts() || projectile.places_texts();
  if (placed) draw_scales(circuit, projectile, scales);
  RedrawResult result;
  result.summary = std::move(run.summary);
  result.texts = summary_texts(result.summary, store, variant != RunVariant::screen,
                               inputs.field_table_missing, inputs.switch_off_hint);
  if (placed) {
    result.layout =
        draw_annotations(circuit, projectile, result.texts, store, scales, window_width);
  }
  return result;
}

// One graph on a page from a print run of its own, the other on the screen. The page's
// colour mode comes first, then its size is read; the page starts in black.
RedrawResult print_page(Store& store, const RunInputs& inputs, PageSurface& page,
                        DrawingSurface& screen, bool colour, float window_width, RunSink* observer,
                        PrintedGraph graph) {
  page.set_colour_mode(colour);
  PaperSurface paper(page, colour, graph);
  paper.set_colour(colours::kWhite);
  const ParsedInputs parsed = parse_inputs(inputs);
  const GraphScales scales = graph_scales(store, parsed.timescale_us);
  const bool circuit_page = graph == PrintedGraph::circuit;
  DrawingSurface& circuit = circuit_page ? static_cast<DrawingSurface&>(paper) : screen;
  DrawingSurface& projectile = circuit_page ? screen : static_cast<DrawingSurface&>(paper);
  screen.clear();
  draw_circuit_axes(circuit);
  draw_projectile_axes(projectile, scales);
  const RunVariant variant =
      circuit_page ? RunVariant::print_circuit : RunVariant::print_projectile;
  RedrawResult result =
      run_and_annotate(store, parsed, variant, circuit, projectile, scales, window_width, observer);
  result.printed = graph;
  result.page_ok = page.end_document();
  return result;
}

}  // namespace

RedrawResult draw_graph(Store& store, const ParsedInputs& inputs, DrawingSurface& circuit,
                        DrawingSurface& projectile, float simulation_window_width,
                        RunSink* observer) {
  const GraphScales scales = graph_scales(store, inputs.timescale_us);
  draw_axes(circuit, projectile, scales);
  return run_and_annotate(store, inputs, RunVariant::screen, circuit, projectile, scales,
                          simulation_window_width, observer);
}

RedrawResult draw_graph(Store& store, const RunInputs& inputs, DrawingSurface& circuit,
                        DrawingSurface& projectile, float simulation_window_width,
                        RunSink* observer) {
  return draw_graph(store, parse_inputs(inputs), circuit, projectile, simulation_window_width,
                    observer);
}

RedrawResult shown_on_screen(RedrawResult before, RedrawResult latest) {
  if (latest.printed == PrintedGraph::circuit) {
    latest.texts.circuit = std::move(before.texts.circuit);
    latest.texts.header_for_centring = std::move(before.texts.header_for_centring);
    latest.layout.circuit = std::move(before.layout.circuit);
  } else if (latest.printed == PrintedGraph::projectile) {
    latest.texts.projectile = std::move(before.texts.projectile);
    latest.layout.projectile = std::move(before.layout.projectile);
  }
  return latest;
}

RedrawResult print_graph(Store& store, const RunInputs& inputs, PageSurface& page,
                         DrawingSurface& screen_projectile, bool colour,
                         float simulation_window_width, RunSink* observer) {
  return print_page(store, inputs, page, screen_projectile, colour, simulation_window_width,
                    observer, PrintedGraph::circuit);
}

RedrawResult print_graph_dina(Store& store, const RunInputs& inputs, PageSurface& page,
                              DrawingSurface& screen_circuit, bool colour,
                              float simulation_window_width, RunSink* observer) {
  return print_page(store, inputs, page, screen_circuit, colour, simulation_window_width, observer,
                    PrintedGraph::projectile);
}

}  // namespace tarvik
