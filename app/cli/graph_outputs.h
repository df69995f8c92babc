#pragma once
// The graphs of the command line's session, drawn off screen as the windows would draw them,
// for the outputs that show a graph or measure its texts (the text boxes of --json, plots,
// prints). The drawing needs Qt's GUI, which the command line starts only for those outputs:
// it lives in a module of its own (libtarvik-rlc-graphs.so), loaded on first use, so that
// every other run of the command line loads no Qt at all.

#include <functional>
#include <memory>
#include <string>

#include "plot/annotations.h"
#include "plot/full_report.h"
#include "plot/readout.h"
#include "session/design_session.h"

namespace tarvik::cli {

enum class Graph { circuit, projectile };

class GraphOutputs : public SessionView {
 public:
  // The file the next print's page goes to.
  virtual void set_page_file(const std::string& path) = 0;
  // The runs from now on send their samples nowhere.
  virtual void stop_sending_samples() = 0;
  // Where the last redraw's texts went on the screen.
  virtual const AnnotationLayout& layout() const = 0;
  // The readout of `graph` at `time_us` drawn over the last redraw, which was drawn with
  // `timescale_us`; its lines.
  virtual ReadoutLines draw_readout(const Store& store, Graph graph, double time_us,
                                    double timescale_us) = 0;
  // The graph as a picture file at `path`: PNG and PDF embed the picture on screen; SVG draws
  // the last redraw once more as vectors, on the view that `redraw_again` is given for it.
  // False when the file cannot be written.
  using RedrawAgain = std::function<void(RedrawView&)>;
  virtual bool write_plot(Graph graph, const std::string& path,
                          const RedrawAgain& redraw_again) = 0;
  // The full report as a PDF file at `path`, its graphs drawn from the last redraw once more
  // by `redraw_again`. False when the file cannot be written.
  virtual bool write_report(const FullReport& report, const std::string& path,
                            const RedrawAgain& redraw_again) = 0;
};

// `samples`, when given, receives every sample of every run after the traces.
// Throws UsageError when the module cannot be loaded.
std::unique_ptr<GraphOutputs> make_graph_outputs(RunSink* samples);

}  // namespace tarvik::cli

// The module's one entry point, found by name.
extern "C" tarvik::cli::GraphOutputs* tarvik_make_graph_outputs(tarvik::RunSink* samples);
