#include "cli_session.h"

#include "session/design_application.h"

namespace tarvik::cli {
namespace {

void print(DesignSession& session, CliPrinting& printing, const char* option,
           const std::string& file, PrintedGraph graph, bool colour) {
  printing.set_page_file(file);
  if (session.print_graph(graph, colour) == PrintOutcome::failed) {
    throw UsageError(std::string(option) + ": cannot write '" + file +
                     "': " + print_failure_text(graph));
  }
}

// With the field solver chosen, its table is computed (or taken from the cache) before the
// outputs, and the graphs are redrawn from it.
void compute_field_table(DesignSession& session, const CliOptions& options) {
  const std::optional<ProjectileForm>& projectile = session.projectile();
  if (!projectile || projectile->selected != MagnetizationModel::field_solver) return;
  if (options.field_cache) session.field_table().set_cache(*options.field_cache);
  const std::string failure = session.compute_field_table();
  if (!failure.empty()) throw UsageError("--model field-solver: " + failure);
}

}  // namespace

SessionResult apply_options(DesignSession& session, DrawnGraphs* graphs, CliPrinting& printing,
                            const CliOptions& options) {
  SessionResult result;
  apply_design(session, options.file_design, Choices::change_only);
  apply_design(session, options.design);
  session.use(DesignWindow::simulation);
  compute_field_table(session, options);
  if (options.cursor_us) {
    const double time = *options.cursor_us;
    session.cursor_at(time);
    const double timescale = session.timescale_us();
    result.cursor =
        CursorReadout{readout_at_time(graphs, session.store(), Graph::circuit, time, timescale),
                      readout_at_time(graphs, session.store(), Graph::projectile, time, timescale)};
  }
  const bool colour = !options.black_and_white;
  if (options.print_circuit) {
    print(session, printing, "--print-circuit", *options.print_circuit, PrintedGraph::circuit,
          colour);
  }
  if (options.print_projectile) {
    print(session, printing, "--print-projectile", *options.print_projectile,
          PrintedGraph::projectile, colour);
  }
  return result;
}

}  // namespace tarvik::cli
