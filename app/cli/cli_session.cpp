/*
 * Brings a started App to the state the options ask for, one step after another: designs, field
 * table, cursor reading, prints. Each step works on what the earlier ones left, so their order
 * matters. A failed computation or print throws UsageError and ends the sequence.
 */
#include "cli_session.h"

#include <functional>

#include "mainwin/design_controls.h"
#include "settings/dina.h"
#include "settings/grafici.h"

namespace tarvik::cli {
namespace {

void print(CliPrinting& printing, const char* option, const std::string& file,
           const std::function<void()>& print_command) {
  // Must come before the command, which opens its page under this name. The command returns
  // nothing, so its failure is fetched afterwards.
  printing.set_page_file(file);
  print_command();
  if (const auto failure = printing.take_failure()) {
    throw UsageError(std::string(option) + ": cannot write '" + file + "': " + *failure);
  }
}

// With the field solver chosen, its table is computed (or taken from the cache) before the
// outputs, and the graphs are redrawn from it.
void compute_field_table(SimulationWindows& windows, const CliOptions& options) {
  const dina* projectile = windows.existing_projectile_window();
  if (!projectile || projectile->selected_model() != MagnetizationModel::field_solver) return;
  FieldTableState& state = windows.field_table();
  // The cache folder has to be set before compute, which may look there.
  if (options.field_cache) state.set_cache(*options.field_cache);
  const std::string failure = state.compute(windows.store(), projectile->analytic_model());
  // An empty text means success.
  if (!failure.empty()) throw UsageError("--model field-solver: " + failure);
  windows.grafici().draw_graph();
}

}  // namespace

AppServices headless_services(CliPrinting& printing) {
  return {.headless = true, .settings = nullptr, .printing = &printing, .quit = [] {}};
}

SessionResult apply_options(App& app, CliPrinting& printing, const CliOptions& options) {
  SessionResult result;
  // The file's values go first so that the command line's can override them.
  apply_design(app, options.file_design, Choices::change_only);
  apply_design(app, options.design);
  Grafici& graph = app.simulation().grafici();
  compute_field_table(app.simulation(), options);
  // Read after the field table's redraw, so the reading matches the printed graphs.
  if (options.cursor_us) result.cursor = graph.cursor_readout_at(*options.cursor_us);
  const bool colour = !options.black_and_white;
  if (options.print_circuit) {
    print(printing, "--print-circuit", *options.print_circuit, [&] { graph.print_graph(colour); });
  }
  if (options.print_projectile) {
    print(printing, "--print-projectile", *options.print_projectile,
          [&] { graph.print_graph_dina(colour); });
  }
  return result;
}

}  // namespace tarvik::cli
