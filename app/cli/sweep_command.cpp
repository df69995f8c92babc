/*
 * Runs the command line's sweeps and its optimiser and turns their results into text. Both start
 * from sweep_base, a session with the other options applied, and run their points on copies of it
 * through SessionPoints. A sweep fills a SweepTable and writes it as CSV or JSON; an optimisation
 * checks its problem against the base, searches, then runs the best design once more for its
 * figures. The results come back in a SweepOutput for the caller to write, while lines that must
 * appear before the long work go through command.tell.
 */
#include "sweep_command.h"

#include <algorithm>
#include <cmath>

#include "cli_session.h"
#include "core/number_text.h"
#include "design_json.h"
#include "error_line.h"
#include "json_writer.h"
#include "session/design_application.h"
#include "sweep/point_tables.h"
#include "sweep/session_points.h"
#include "sweep/sweep_table.h"

namespace tarvik::cli {
namespace {

// No more threads than points, since a thread without a point has nothing to do: 8 jobs for 3
// points give 3 threads.
int thread_count(const SweepOptions& sweep, std::size_t points) {
  const int wanted = sweep.jobs.value_or(machine_cores());
  return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(wanted), points));
}

void write_quantities(JsonWriter& json, const std::vector<Quantity>& quantities,
                      const Quantities& values) {
  for (Quantity quantity : quantities) {
    json.key(quantity_row(quantity).name);
    const double value = value_of(values, quantity);
    // NaN marks a quantity without a value. It must be caught here, because JsonWriter would write
    // it as the string "nan"; an infinite value still goes out as a string.
    if (std::isnan(value)) {
      json.null_value();  // no value
    } else {
      json.value(value);
    }
  }
}

std::string sweep_json(const SweepTable& table) {
  JsonWriter json;
  json.begin_object();
  json.key("sweep");
  json.begin_array();
  for (std::size_t row = 0; row < table.points.size(); ++row) {
    json.begin_object();
    const Design point = table.points.point(row);
    for (const std::string& key : table.keys) {
      json.key(key);
      json.value(leading_number(*point.value(key)));
    }
    // Values are matched to points by row number alone, so table.values must keep the order of the
    // grid's points.
    write_quantities(json, table.quantities, table.values[row]);
    json.end_object();
  }
  json.end_array();
  json.end_object();
  return json.text() + "\n";
}

// The tables' lines about the cache, as the base design's are written.
void append_notices(std::vector<std::string>& lines, const std::vector<std::string>& notices) {
  for (const std::string& notice : notices) {
    lines.push_back(error_line(one_line(std::string(kFieldSolverOption) + notice)));
  }
}

SweepOutput run_sweep(const SweepCommand& command) {
  const SweepOptions& sweep = command.sweep;
  SweepTable table;
  for (const SweepAxis& axis : sweep.axes) table.keys.push_back(axis.key);
  table.quantities = sweep.quantities;
  table.points = SweepGrid(sweep.axes);
  const DesignSession base = sweep_base(command.base);
  const SessionPoints points(base, thread_count(sweep, table.points.size()));
  PointTableOptions options;
  // Called before the field tables are computed. The answer true lets the work go on; tell may be
  // empty, and the sweep then runs without the line.
  options.go_on = [&command](const TablesToCompute& tables) {
    if (command.tell) {
      command.tell(error_line(std::string(kFieldSolverOption) + tables_to_compute_text(tables)));
    }
    return true;
  };
  PointTablesRun run = run_with_field_tables(points, designs_of(table.points), options);
  if (!run.failure.empty()) throw UsageError(std::string(kFieldSolverOption) + run.failure);
  table.values = std::move(run.values);
  SweepOutput output;
  // The base design's own notices come first, then those raised while the points' tables were
  // made.
  output.notice_lines = field_notice_lines(base);
  append_notices(output.notice_lines, run.notices);
  // The table is written once for where it goes: a huge sweep's text is its largest part.
  if (sweep.sweep_out) output.table_csv = sweep_csv(table);
  // With --json the JSON goes to standard output even when --sweep-out also takes the CSV. With
  // --sweep-out alone, standard output stays empty.
  if (command.base.json) {
    output.out = sweep_json(table);
  } else if (!sweep.sweep_out) {
    output.out = sweep_csv(table);
  }
  return output;
}

// The best design's output, written from the program that ran it.
std::string optimise_output(const DesignSession& session, const SweepCommand& command,
                            const OptimiseResult& best, const Quantities& quantities) {
  if (command.base.json) {
    JsonWriter json;
    json.begin_object();
    json.key("design");
    write_design(json, read_design(session));
    json.key("quantities");
    json.begin_object();
    write_quantities(json, every_quantity(), quantities);
    json.end_object();
    // Only a design that keeps every limit is written; the member stays for the readers of
    // the document.
    json.key("limits_kept");
    json.value(true);
    json.key("evaluations");
    json.value(static_cast<long long>(best.evaluations));
    json.end_object();
    return json.text() + "\n";
  }
  // The first line has the form of command line options, such as "--KEY VALUE --KEY VALUE", so it
  // can be given back to the program with the same other options. One NAME=VALUE line for each
  // quantity follows.
  std::string line;
  for (const VaryRange& range : command.sweep.vary) {
    if (!line.empty()) line += ' ';
    line += "--" + range.key + " " + *best.point.value(range.key);
  }
  std::string out = line + "\n";
  for (Quantity quantity : every_quantity()) {
    out += std::string(quantity_row(quantity).name) + "=" +
           shortest_text(value_of(quantities, quantity)) + "\n";
  }
  return out;
}

// Without the projectile a projectile quantity has no value to search by.
void refuse_projectile_quantities(const OptimiseProblem& problem, const DesignSession& base) {
  if (!base.store().NoProjectile) return;
  const auto refuse = [](const char* option, Quantity quantity) {
    const QuantityRow& row = quantity_row(quantity);
    if (row.needs_projectile) {
      fail(option, "'" + std::string(row.name) + "' needs the projectile (--projectile)");
    }
  };
  // The objective is checked before the limits, so it is the one named when both need the
  // projectile.
  refuse("--optimise", problem.objective.quantity);
  for (const Limit& limit : problem.limits) refuse("--limit", limit.quantity);
}

// A limit that names a rating takes the value the base design gives it.
std::vector<Limit> rated_limits(const std::vector<Limit>& limits, const DesignSession& base) {
  // Ratings are read from the base design, once, before the search: a limit keeps that number even
  // where a varied key would change the rating.
  try {
    return with_ratings(limits, read_design(base));
  } catch (const RangeError& error) {
    fail("--limit", error.what());
  }
}

SweepOutput run_optimise(const SweepCommand& command) {
  const SweepOptions& sweep = command.sweep;
  const DesignSession base = sweep_base(command.base);
  const OptimiseProblem problem{*sweep.objective, sweep.vary, rated_limits(sweep.limits, base)};
  // Refused before the time is told and before any point runs, so a problem that cannot be
  // searched costs no field table.
  refuse_projectile_quantities(problem, base);
  if (const std::optional<double> seconds = one_table_seconds(base); seconds && command.tell) {
    command.tell(error_line(std::string(kFieldSolverOption) + table_per_coil_text(*seconds)));
  }
  // Told once above, the tables are computed without a line each.
  TableEvaluations evaluations(
      SessionPoints(base, thread_count(sweep, grid_points(problem.vary.size()))), {});
  const OptimiseResult best = [&] {
    try {
      return optimise(problem, [&evaluations](const std::vector<Design>& designs) {
        return evaluations(designs);
      });
    } catch (const FieldTableFailure& failure) {
      throw UsageError(std::string(kFieldSolverOption) + failure.what());
    }
  }();

  // The best design run once more on its own copy of the base, with its table, and its output
  // written from there.
  const DesignSession alone = evaluations.runs()->run(best.point);
  const Quantities quantities = session_quantities(alone);
  // The limits are judged on the figures of this last run, the same ones that are printed. Any
  // violation other than exactly 0 ends in an error, so no design is written that breaks a limit.
  if (limit_violation(problem.limits, quantities) != 0) {
    throw UsageError("--limit: no design found keeps every limit");
  }
  SweepOutput output;
  output.notice_lines = field_notice_lines(base);
  append_notices(output.notice_lines, evaluations.notices());
  output.out = optimise_output(alone, command, best, quantities);
  return output;
}

}  // namespace

// A sweep writes none of the command line's output files.
DesignSession sweep_base(const CliOptions& base) {
  // apply_options needs a StagedOutputs; one built from an empty list makes no temporary file and
  // has nothing to commit.
  const StagedOutputs no_outputs{{}};
  DesignSession session;
  session.start();
  apply_options(session, nullptr, no_outputs, base);
  return session;
}

void check_sweep_base(const CliOptions& base) {
  const std::vector<OutputFile> files = output_files(base);
  // Only the first output file is named, and the cursor is looked at only when there is none.
  if (!files.empty()) {
    throw UsageError(std::string(files.front().option) + ": not with --sweep or --optimise");
  }
  if (base.cursor_us) throw UsageError("--cursor-us: not with --sweep or --optimise");
}

SweepOutput run_sweep_command(const SweepCommand& command) {
  // split_sweep_options refuses --sweep together with --optimise, so the choice is never between
  // two requests.
  return command.sweep.optimising() ? run_optimise(command) : run_sweep(command);
}

}  // namespace tarvik::cli
