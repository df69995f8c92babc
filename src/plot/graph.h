#pragma once
// The redraw of both graphs, the unit of work of the program: clear and frame both surfaces,
// run one complete simulation drawing its samples as trace segments step by step, then the
// scales, the result texts and the switch-off marker. The print commands are the same with
// one graph drawn on a printer page from a print run of its own.

#include <optional>

#include "plot/annotations.h"
#include "plot/drawing_surface.h"
#include "plot/paper.h"
#include "sim/run_simulation.h"
#include "sim/summary.h"

namespace tarvik {

struct RedrawResult {
  RunSummary summary;
  SummaryTexts texts;       // the run's texts as drawn: for a print, on the page and on the screen
  AnnotationLayout layout;  // where those texts were drawn
  std::optional<PrintedGraph> printed;  // the graph a print drew on its page, not the screen
  bool page_ok = true;                  // false when a print's page could not be produced
};

// What the screen shows after `latest`, given what it showed before: the summary and the
// texts of the latest run, except that a print leaves the screen's copy of the graph it
// printed, texts and their places included, as the earlier redraw drew it.
RedrawResult shown_on_screen(RedrawResult before, RedrawResult latest);

// `simulation_window_width`: the simulation window's outer width in twips, which sizes the
// switch-off circles. `observer`, when given, receives every sample as the traces do.
// The run is the screen run whatever `inputs.variant` says. The inputs are parsed once; the
// same timescale scales the frame, the traces and the marker.
RedrawResult draw_graph(Store& store, const ParsedInputs& inputs, DrawingSurface& circuit,
                        DrawingSurface& projectile, float simulation_window_width,
                        RunSink* observer = nullptr);
RedrawResult draw_graph(Store& store, const RunInputs& inputs, DrawingSurface& circuit,
                        DrawingSurface& projectile, float simulation_window_width,
                        RunSink* observer = nullptr);

// The prints run with their own variant of the run (RunInputs::variant is set here) and
// draw the other graph on the screen from the same run. On paper, white prints black and
// `colour` false prints everything black.

// Prints the circuit graph on `page` and redraws the projectile graph on `screen_projectile`.
RedrawResult print_graph(Store& store, const RunInputs& inputs, PageSurface& page,
                         DrawingSurface& screen_projectile, bool colour,
                         float simulation_window_width, RunSink* observer = nullptr);

// Prints the projectile graph on `page` and redraws the circuit graph on `screen_circuit`.
RedrawResult print_graph_dina(Store& store, const RunInputs& inputs, PageSurface& page,
                              DrawingSurface& screen_circuit, bool colour,
                              float simulation_window_width, RunSink* observer = nullptr);

}  // namespace tarvik
