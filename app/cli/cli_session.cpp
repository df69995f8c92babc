/*
 * Takes one design session through a run: the design from the file, then the command line's own on
 * top of it, the field table, the readouts at the cursor and last the prints. The steps share the
 * session, so each one sees what the earlier ones left there and their order matters. A field
 * table or a print that fails ends the run as a UsageError, while the field solver's notices are
 * collected by a separate call.
 */
#include "cli_session.h"

#include "error_line.h"
#include "session/design_application.h"

namespace tarvik::cli {
namespace {

void print(DesignSession& session, GraphOutputs& graphs, const StagedOutputs& outputs,
           const char* option, const std::string& file, PrintedGraph graph, bool colour) {
  // The path is set first because the page is opened from it once the print starts. It is the
  // staged path; the error below names the file the user gave.
  graphs.set_page_file(outputs.temp_path(file));
  if (session.print_graph(graph, colour) == PrintOutcome::failed) {
    throw UsageError(std::string(option) + ": cannot write '" + file +
                     "': " + print_failure_text(graph));
  }
}

// With the field solver chosen, its table is computed (or taken from the cache) before the
// outputs, and the graphs are redrawn from it.
void compute_field_table(DesignSession& session, const CliOptions& options) {
  if (options.field_cache) session.field_table().set_cache(*options.field_cache);
  const std::string failure = session.compute_field_table();
  if (!failure.empty()) throw UsageError(std::string(kFieldSolverOption) + failure);
}

// The readout is drawn over the graphs where they are drawn; its lines are the same either way.
ReadoutLines readout(DesignSession& session, GraphOutputs* graphs, Graph graph, double time_us) {
  if (graphs) return graphs->draw_readout(session.store(), graph, time_us, session.timescale_us());
  return graph == Graph::circuit ? circuit_readout_lines(session.store(), time_us)
                                 : projectile_readout_lines(session.store(), time_us);
}

}  // namespace

SessionResult apply_options(DesignSession& session, GraphOutputs* graphs,
                            const StagedOutputs& outputs, const CliOptions& options) {
  SessionResult result;
  apply_design(session, options.file_design, Choices::change_only);
  apply_design(session, options.design);
  session.use(DesignWindow::simulation);
  compute_field_table(session, options);
  if (options.cursor_us) {
    const double time = *options.cursor_us;
    session.cursor_at(time);
    result.cursor = CursorReadout{readout(session, graphs, Graph::circuit, time),
                                  readout(session, graphs, Graph::projectile, time)};
  }
  const bool colour = !options.black_and_white;
  // Both prints need `graphs` to be non-null; only the readouts can do without it.
  if (options.print_circuit) {
    print(session, *graphs, outputs, "--print-circuit", *options.print_circuit,
          PrintedGraph::circuit, colour);
  }
  if (options.print_projectile) {
    print(session, *graphs, outputs, "--print-projectile", *options.print_projectile,
          PrintedGraph::projectile, colour);
  }
  return result;
}

std::vector<std::string> field_notice_lines(const DesignSession& session) {
  std::vector<std::string> lines;
  for (const std::string& notice : session.field_table().notices()) {
    // Prefix and notice are escaped together, so a line break inside a notice shows as \n and each
    // notice stays one line.
    lines.push_back(error_line(one_line(std::string(kFieldSolverOption) + notice)));
  }
  return lines;
}

}  // namespace tarvik::cli
