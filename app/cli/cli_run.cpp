#include "cli_run.h"

#include <QString>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "cli_options.h"
#include "cli_printing.h"
#include "cli_report.h"
#include "cli_session.h"
#include "file_outputs.h"
#include "mainwin/frm_main.h"
#include "plot/qt/picture_export.h"
#include "settings/dina.h"
#include "sweep/worker_pool.h"
#include "sweep_command.h"
#include "sweep_worker.h"

namespace tarvik::cli {
namespace {

// Fails before any work when an output file cannot be created, leaving nothing behind.
void check_writable(const std::vector<OutputFile>& files) {
  for (const auto& [option, file] : files) {
    const bool existed = std::filesystem::exists(file);
    bool writable;
    {
      std::ofstream probe(file, std::ios::app);
      writable = static_cast<bool>(probe);
    }
    if (!existed && writable) std::filesystem::remove(file);
    if (!writable) throw UsageError(std::string(option) + ": cannot write '" + file + "'");
  }
}

void export_plot(const char* option, DrawingArea& area, const std::string& file) {
  if (!export_picture(area.picture(), area.width_twips(), area.height_twips(),
                      QString::fromStdString(file))) {
    throw UsageError(std::string(option) + ": cannot write '" + file + "'");
  }
}

void write_output(const char* option, const std::string& file, const std::string& contents) {
  if (!write_file(file, contents)) {
    throw UsageError(std::string(option) + ": cannot write '" + file + "'");
  }
}

std::string run_program(const CliOptions& options) {
  CliPrinting printing;
  App app(headless_services(printing));
  LastRunSamples samples([&app] { return app.simulation().redraws(); });
  if (options.samples) app.simulation().set_sample_observer(&samples);
  app.start();

  const SessionResult session = apply_options(app, printing, options);
  // The outputs describe the state the steps left; the report, which recalculates, comes last.
  const std::string out =
      options.json ? json_document(app, session.cursor) : readable_summary(app, session.cursor);
  if (options.samples) write_output("--samples", *options.samples, samples_csv(samples.last_run()));
  SimulationWindows& windows = app.simulation();
  if (options.plot_circuit) {
    export_plot("--plot-circuit", *windows.grafici().Picture1, *options.plot_circuit);
  }
  if (options.plot_projectile) {
    export_plot("--plot-projectile", *windows.projectile_window().Picture1,
                *options.plot_projectile);
  }
  if (options.report) {
    TextFilePrinter printer(*options.report);
    if (!app.main_window().print_coil_report(printer)) {
      throw UsageError("--report: cannot write '" + *options.report + "'");
    }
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
      out << usage_text() << sweep_usage_text();
      return 0;
    }
    if (options.version) {
      out << "tarvik-rlc-cli " << TARVIK_VERSION << "\n";
      return 0;
    }
    if (split.sweep.worker) return run_sweep_worker(options, std::cin, out);
    if (split.sweep.sweeping() || split.sweep.optimising()) {
      check_sweep_base(options);
      if (split.sweep.sweep_out) check_writable({{"--sweep-out", *split.sweep.sweep_out}});
      return run_sweep_command({split.sweep, options, split.rest, worker_program}, out, err);
    }
    check_writable(output_files(options));
    out << run_program(options);
    return 0;
  } catch (const UsageError& error) {
    err << "tarvik-rlc-cli: " << error.what() << "\n";
    return 2;
  } catch (const tarvik::WorkerFailure& failure) {
    err << "tarvik-rlc-cli: " << failure.what() << "\n";
    return 1;
  }
}

}  // namespace tarvik::cli
