#include "cli_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>

#include "cli_options.h"
#include "cli_report.h"
#include "cli_session.h"
#include "core/design_file.h"
#include "error_line.h"
#include "field/table_grid.h"
#include "file_outputs.h"
#include "graph_outputs.h"
#include "run_length_check.h"
#include "samples_file.h"
#include "session/coil_report.h"
#include "session/design_application.h"
#include "session/saved_design.h"
#include "staged_outputs.h"
#include "sweep_command.h"

namespace tarvik::cli {
namespace {

// The libraries write notices of their own straight to descriptor 2 (font lookups, an image
// encoder's complaints), but standard error is the command line's channel for its one error
// line. While the program runs, descriptor 2 points at /dev/null; it is back before the
// outputs are put in place, so that /dev/stderr may be one of them.
class LibraryNoticesOff {
 public:
  LibraryNoticesOff()
      : saved_(dup(STDERR_FILENO)), nowhere_(open("/dev/null", O_WRONLY | O_CLOEXEC)) {
    if (saved_ < 0 || nowhere_ < 0) return;
    dup2(nowhere_, STDERR_FILENO);
  }
  ~LibraryNoticesOff() {
    if (nowhere_ >= 0) close(nowhere_);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  LibraryNoticesOff(const LibraryNoticesOff&) = delete;
  LibraryNoticesOff& operator=(const LibraryNoticesOff&) = delete;

  // A line of the program's own while it runs, such as what a sweep is about to compute.
  void let_through(std::ostream& err, const std::string& line) const {
    if (saved_ >= 0 && nowhere_ >= 0) dup2(saved_, STDERR_FILENO);
    err << line << std::endl;
    if (saved_ >= 0 && nowhere_ >= 0) dup2(nowhere_, STDERR_FILENO);
  }

 private:
  int saved_;
  int nowhere_;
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

// A run drawn nowhere: its samples go to the samples file alone.
class SamplesOnly : public SessionView {
 public:
  explicit SamplesOnly(RunSink& samples) : samples_(samples) {}
  RunSink& redraw_started(const Store&, const RunSetup&) override { return samples_; }
  void redraw_finished(const Store&, const RunSetup&, const RedrawRecord&) override {}

 private:
  RunSink& samples_;
};

void export_plot(const char* option, DesignSession& session, GraphOutputs& graphs, Graph graph,
                 const StagedOutputs& outputs, const std::string& file) {
  const bool written = graphs.write_plot(
      graph, outputs.temp_path(file), [&session](RedrawView& view) { session.redraw_again(view); });
  if (!written) cannot_write(option, file);
}

// The graphs are drawn only for the outputs that show them or measure their texts.
bool draws_graphs(const CliOptions& options) {
  return options.json || options.plot_circuit || options.plot_projectile || options.print_circuit ||
         options.print_projectile || options.report_pdf;
}

// Today's date on this machine, as YYYY-MM-DD.
std::string todays_date() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// The report names the design by its file's name, as the desktop program's title does.
FullReport full_report(const DesignSession& session, const CliOptions& options) {
  const std::string name = options.design_file
                               ? std::filesystem::path(*options.design_file).filename().string()
                               : kUntitledDesign;
  return {name, todays_date(), coil_report_lines(*session.coil()), session.last_redraw().texts};
}

struct ProgramOutput {
  std::string out;
  std::vector<std::string> notice_lines;
};

ProgramOutput run_program(const CliOptions& options, StagedOutputs& outputs) {
  DesignSession session;
  // The samples stream into a temporary file of their own, since a print may write the same
  // file meanwhile, and take its place once the steps are done.
  std::optional<SamplesFile> samples;
  std::string samples_temp;
  if (options.samples) {
    samples_temp = outputs.second_temp(*options.samples);
    samples.emplace(
        samples_temp, [&session] { return session.redraws(); },
        [&session] { return !session.store().NoProjectile; },
        [&session] { return session.stage_count(); });
    session.set_gun_observer(&*samples);
  }
  std::unique_ptr<GraphOutputs> graphs;
  std::optional<SamplesOnly> samples_only;
  if (draws_graphs(options)) {
    graphs = make_graph_outputs(samples ? &*samples : nullptr);
    session.set_view(graphs.get());
  } else if (samples) {
    samples_only.emplace(*samples);
    session.set_view(&*samples_only);
  }
  session.start();

  const SessionResult result = apply_options(session, graphs.get(), outputs, options);
  // The outputs describe the state the steps left; the report, which recalculates, comes last.
  const std::string out = options.json ? json_document(session, graphs->layout(), result.cursor)
                                       : readable_summary(session, result.cursor);
  // The report's recalculation below redraws again; its samples are not the output.
  session.set_view(graphs.get());
  if (samples) {
    if (graphs) graphs->stop_sending_samples();
    session.set_gun_observer(nullptr);
    if (!samples->finish()) cannot_write("--samples", *options.samples);
    outputs.replace_temp(*options.samples, samples_temp);
  }
  if (options.field_table) {
    const TableFieldForce* table =
        session.field_table().current(session.store(), session.projectile()->analytic);
    if (table &&
        !write_text_file(outputs.temp_path(*options.field_table), table_csv(table->table()))) {
      cannot_write("--field-table", *options.field_table);
    }
  }
  if (options.plot_circuit) {
    export_plot("--plot-circuit", session, *graphs, Graph::circuit, outputs, *options.plot_circuit);
  }
  if (options.plot_projectile) {
    export_plot("--plot-projectile", session, *graphs, Graph::projectile, outputs,
                *options.plot_projectile);
  }
  if (options.save &&
      !write_text_file(outputs.temp_path(*options.save), design_file_text(saved_design(session)))) {
    cannot_write("--save", *options.save);
  }
  if (options.report_pdf) {
    const bool written =
        graphs->write_report(full_report(session, options), outputs.temp_path(*options.report_pdf),
                             [&session](RedrawView& view) { session.redraw_again(view); });
    if (!written) cannot_write("--report-pdf", *options.report_pdf);
  }
  if (options.report) {
    TextFilePrinter printer(outputs.temp_path(*options.report));
    session.Calculate();
    if (!print_lines(coil_report_lines(*session.shown_session().coil()), kReportFontSize,
                     printer)) {
      cannot_write("--report", *options.report);
    }
  }
  return {out, field_notice_lines(session)};
}

}  // namespace

int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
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
    check_run_lengths(options, split.sweep);
    if (split.sweep.sweeping() || split.sweep.optimising()) {
      check_sweep_base(options);
      std::vector<OutputFile> table;
      if (split.sweep.sweep_out) table.push_back({"--sweep-out", *split.sweep.sweep_out});
      StagedOutputs outputs(table);
      const SweepOutput result = [&] {
        const LibraryNoticesOff quiet;
        return run_sweep_command(
            {split.sweep, options, [&](const std::string& line) { quiet.let_through(err, line); }});
      }();
      if (split.sweep.sweep_out &&
          !write_text_file(outputs.temp_path(*split.sweep.sweep_out), result.table_csv)) {
        cannot_write("--sweep-out", *split.sweep.sweep_out);
      }
      outputs.commit([&] { write_standard_output(out, result.out); });
      for (const std::string& line : result.notice_lines) err << line << "\n";
      return 0;
    }
    // Every output is written aside first and put in place only once all are complete: a
    // command line that fails leaves every file as it was.
    StagedOutputs outputs(output_files(options));
    const ProgramOutput program = [&] {
      const LibraryNoticesOff quiet;
      return run_program(options, outputs);
    }();
    outputs.commit([&] { write_standard_output(out, program.out); });
    if (!options.ignored_keys.empty()) err << ignored_keys_line(options) << "\n";
    for (const std::string& line : program.notice_lines) err << line << "\n";
    return 0;
  } catch (const UsageError& error) {
    // The messages quote values as given; here they become one line of readable text.
    err << error_line(one_line(error.what())) << "\n";
    return 2;
  }
}

}  // namespace tarvik::cli
