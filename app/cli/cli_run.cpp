#include "cli_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <QString>
#include <iostream>
#include <optional>

#include "cli_options.h"
#include "cli_printing.h"
#include "cli_report.h"
#include "cli_session.h"
#include "core/design_file.h"
#include "error_line.h"
#include "file_outputs.h"
#include "mainwin/design_controls.h"
#include "mainwin/frm_main.h"
#include "plot/qt/picture_export.h"
#include "samples_file.h"
#include "settings/dina.h"
#include "settings/graph_cursor.h"
#include "settings/graph_export.h"
#include "staged_outputs.h"
#include "sweep/worker_pool.h"
#include "sweep_command.h"
#include "sweep_worker.h"

namespace tarvik::cli {
namespace {

// The libraries write notices of their own straight to descriptor 2 (font lookups, an image
// encoder's complaints), but standard error is the command line's channel for its one error
// line. While the program runs, descriptor 2 points at /dev/null; it is back before the
// outputs are put in place, so that /dev/stderr may be one of them.
class LibraryNoticesOff {
 public:
  LibraryNoticesOff() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ < 0 || nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~LibraryNoticesOff() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  LibraryNoticesOff(const LibraryNoticesOff&) = delete;
  LibraryNoticesOff& operator=(const LibraryNoticesOff&) = delete;

 private:
  int saved_;
};

void write_standard_output(std::ostream& out, const std::string& text) {
  out << text << std::flush;
  if (!out) throw UsageError("standard output: cannot write");
}

// A design file from a later program opens, but the user hears what it held in vain.
std::string ignored_keys_line(const CliOptions& options) {
  std::string keys;
  for (const std::string& key : options.ignored_keys) keys += (keys.empty() ? "" : ", ") + key;
  return error_line("--design: '" + *options.design_file +
                    "': ignored unknown keys: " + one_line(keys));
}

[[noreturn]] void cannot_write(const char* option, const std::string& file) {
  throw UsageError(std::string(option) + ": cannot write '" + file + "'");
}

// PNG and PDF embed the picture on screen; SVG draws the graph once more as vectors, from
// the store the last redraw started with, so that it shows the same and changes nothing.
void export_plot(const char* option, SimulationWindows& windows, CursorGraph graph,
                 DrawingArea& area, const StagedOutputs& outputs, const std::string& file) {
  const std::string path = outputs.temp_path(file);
  const bool written = file.ends_with(".svg")
                           ? write_graph_picture(windows, graph, PictureFormat::svg, path,
                                                 graph_size(windows, graph))
                           : export_picture(area.picture(), area.width_twips(), area.height_twips(),
                                            QString::fromStdString(path));
  if (!written) cannot_write(option, file);
}

std::string run_program(const CliOptions& options, StagedOutputs& outputs) {
  CliPrinting printing(outputs);
  // The samples stream into a temporary file of their own, since a print may write the same
  // file meanwhile, and take its place once the steps are done. Declared before the program,
  // which sends them samples for as long as it lives.
  std::optional<SamplesFile> samples;
  std::string samples_temp;
  App app(headless_services(printing));
  if (options.samples) {
    samples_temp = outputs.second_temp(*options.samples);
    samples.emplace(samples_temp, [&app] { return app.simulation().redraws(); });
    app.simulation().set_sample_observer(&*samples);
  }
  app.start();

  const SessionResult session = apply_options(app, printing, options);
  // The outputs describe the state the steps left; the report, which recalculates, comes last.
  const std::string out =
      options.json ? json_document(app, session.cursor) : readable_summary(app, session.cursor);
  if (samples) {
    // The report's recalculation below redraws again; its samples are not the output.
    app.simulation().set_sample_observer(nullptr);
    if (!samples->finish()) cannot_write("--samples", *options.samples);
    outputs.replace_temp(*options.samples, samples_temp);
  }
  SimulationWindows& windows = app.simulation();
  if (options.field_table) {
    const TableFieldForce* table = windows.field_table().current(
        windows.store(), windows.projectile_window().analytic_model());
    if (table &&
        !write_text_file(outputs.temp_path(*options.field_table), table_csv(table->table()))) {
      cannot_write("--field-table", *options.field_table);
    }
  }
  if (options.plot_circuit) {
    export_plot("--plot-circuit", windows, CursorGraph::circuit, *windows.grafici().Picture1,
                outputs, *options.plot_circuit);
  }
  if (options.plot_projectile) {
    export_plot("--plot-projectile", windows, CursorGraph::projectile,
                *windows.projectile_window().Picture1, outputs, *options.plot_projectile);
  }
  if (options.save &&
      !write_text_file(outputs.temp_path(*options.save), design_file_text(read_design(app)))) {
    cannot_write("--save", *options.save);
  }
  if (options.report) {
    TextFilePrinter printer(outputs.temp_path(*options.report));
    if (!app.main_window().print_coil_report(printer)) cannot_write("--report", *options.report);
  }
  return out;
}

}  // namespace

int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const std::string& worker_program) {
  try {
    const SplitCommandLine split = split_sweep_options(args);
    const CliOptions options = parse_options(split.rest);
    if (options.help) {
      write_standard_output(out, usage_text() + sweep_usage_text());
      return 0;
    }
    if (options.version) {
      write_standard_output(out, std::string("tarvik-rlc-cli ") + TARVIK_VERSION + "\n");
      return 0;
    }
    if (split.sweep.worker) return run_sweep_worker(options, std::cin, out);
    if (split.sweep.sweeping() || split.sweep.optimising()) {
      check_sweep_base(options);
      std::vector<OutputFile> table;
      if (split.sweep.sweep_out) table.push_back({"--sweep-out", *split.sweep.sweep_out});
      StagedOutputs outputs(table);
      const SweepOutput result = [&] {
        const LibraryNoticesOff quiet;  // the workers' notices too: they share descriptor 2
        return run_sweep_command({split.sweep, options, split.rest, worker_program});
      }();
      if (split.sweep.sweep_out &&
          !write_text_file(outputs.temp_path(*split.sweep.sweep_out), result.table_csv)) {
        cannot_write("--sweep-out", *split.sweep.sweep_out);
      }
      outputs.commit([&] { write_standard_output(out, result.out); });
      if (!result.error_line.empty()) err << result.error_line << "\n";
      return result.status;
    }
    // Every output is written aside first and put in place only once all are complete: a
    // command line that fails leaves every file as it was.
    StagedOutputs outputs(output_files(options));
    const std::string text = [&] {
      const LibraryNoticesOff quiet;
      return run_program(options, outputs);
    }();
    outputs.commit([&] { write_standard_output(out, text); });
    if (!options.ignored_keys.empty()) err << ignored_keys_line(options) << "\n";
    return 0;
  } catch (const UsageError& error) {
    // The messages quote values as given; here they become one line of readable text.
    err << error_line(one_line(error.what())) << "\n";
    return 2;
  } catch (const tarvik::WorkerFailure& failure) {
    err << error_line(failure.what()) << "\n";
    return 1;
  }
}

}  // namespace tarvik::cli
