#pragma once
// Both graphs of the command line's session drawn as the windows would draw them, off
// screen at the drawing areas' design size: for the outputs that show a graph or measure its
// texts (the text boxes of --json, plots, prints). Each redraw is drawn as it runs; a print
// goes to the page the printing gives and leaves the screen's copy of the printed graph, its
// texts' places included, as the earlier redraw drew it. Needs a QApplication.

#include <optional>

#include "cli_printing.h"
#include "plot/graph.h"
#include "plot/qt/drawing_area.h"
#include "plot/readout.h"
#include "session/session_view.h"

namespace tarvik::cli {

enum class Graph { circuit, projectile };

class DrawnGraphs : public SessionView {
 public:
  // `samples`, when given, receives every sample of every run after the traces.
  DrawnGraphs(Printing& printing, RunSink* samples);

  DrawingArea& area(Graph graph) { return graph == Graph::circuit ? circuit_ : projectile_; }
  // The simulation window's outer width in twips, which sizes the switch-off circles.
  float window_width() const { return window_width_; }
  // The projectile window's, which sizes the projectile readout's circles.
  float projectile_window_width() const { return projectile_window_width_; }
  // The runs from now on send their samples nowhere.
  void stop_sending_samples() { samples_ = nullptr; }
  // Where the last redraw's texts went on the screen.
  const AnnotationLayout& layout() const { return layout_; }

  RunSink& redraw_started(const Store& store, const RunSetup& setup) override;
  void redraw_finished(const Store& store, const RunSetup& setup,
                       const RedrawRecord& record) override;
  bool print_started(PrintedGraph graph, bool colour) override;
  bool print_finished() override;

 private:
  Printing& printing_;
  RunSink* samples_;
  DrawingArea circuit_;
  DrawingArea projectile_;
  float window_width_;
  float projectile_window_width_;
  AnnotationLayout layout_;
  // The print under way: its page, the page's paper colours and the graph on it.
  std::unique_ptr<PageSurface> page_;
  std::optional<PaperSurface> paper_;
  std::optional<PrintedGraph> printed_;
  std::optional<GraphDrawing> drawing_;
};

// The readout lines of `graph` at `time_us` after the redraw there, drawn over the graph
// where the graphs are drawn (`timescale_us`: the one that redraw was drawn with), else only
// formed.
ReadoutLines readout_at_time(DrawnGraphs* graphs, const Store& store, Graph graph, double time_us,
                             double timescale_us);

}  // namespace tarvik::cli
