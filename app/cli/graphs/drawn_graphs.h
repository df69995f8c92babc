#pragma once
// The command line's graphs drawn off screen at the drawing areas' design size. Each redraw
// is drawn as it runs; a print goes to a PDF page and leaves the screen's copy of the printed
// graph, its texts' places included, as the earlier redraw drew it.

#include <optional>

#include "graph_outputs.h"
#include "graphs/cli_printing.h"
#include "graphs/qt_gui.h"
#include "plot/graph.h"
#include "plot/qt/drawing_area.h"

namespace tarvik::cli {

class DrawnGraphs final : public GraphOutputs {
 public:
  explicit DrawnGraphs(RunSink* samples);

  void set_page_file(const std::string& path) override { printing_.set_page_file(path); }
  void stop_sending_samples() override { screen_.set_observer(nullptr); }
  const AnnotationLayout& layout() const override { return screen_.layout(); }
  ReadoutLines draw_readout(const Store& store, Graph graph, double time_us,
                            double timescale_us) override;
  bool write_plot(Graph graph, const std::string& path, const RedrawAgain& redraw_again) override;
  bool write_report(const FullReport& report, const std::string& path,
                    const RedrawAgain& redraw_again) override;

  RunSink& redraw_started(const Store& store, const RunSetup& setup) override {
    return screen_.redraw_started(store, setup);
  }
  void redraw_finished(const Store& store, const RunSetup& setup,
                       const RedrawRecord& record) override {
    screen_.redraw_finished(store, setup, record);
  }
  bool print_started(PrintedGraph graph, bool colour) override {
    return screen_.print_started(graph, colour);
  }
  bool print_finished() override { return screen_.print_finished(); }

 private:
  DrawingArea& area(Graph graph) { return graph == Graph::circuit ? circuit_ : projectile_; }

  QtGui gui_;
  CliPrinting printing_;
  DrawingArea circuit_;
  DrawingArea projectile_;
  // The simulation and projectile windows' outer widths in twips, which size the circles.
  float simulation_window_width_;
  float projectile_window_width_;
  ScreenGraphs screen_;
};

}  // namespace tarvik::cli
