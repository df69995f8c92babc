/*
 * Runs designs in rounds until each has the field table its run asks for. A round runs the waiting
 * designs, gathers the tables they lacked, takes those from the cache or has them computed, and
 * hands them to a new SessionPoints that the next round runs on. The loop ends when nothing waits,
 * no table is wanted, the caller cancels or declines, a table fails, or the rounds run out.
 * TableEvaluations keeps the last SessionPoints between calls, so its tables carry over from batch
 * to batch.
 */
#include "sweep/point_tables.h"

#include <algorithm>
#include <cmath>

namespace tarvik {
namespace {

// Rounds of runs before the points that still want a table are given up.
constexpr int kRounds = 3;
constexpr const char* kDeclined = "The field tables were not computed.";

using WantedTable = SessionPoints::WantedTable;

// "about 40 s", "about 2 min".
std::string about_text(double seconds) {
  // Rounded up to whole seconds first: 39.2 gives "about 40 s", while 119.5 becomes 120 and so
  // "about 2 min". Minutes are rounded to the nearest.
  const long whole = std::lround(std::ceil(seconds));
  return "about " + (whole < 120
                         ? std::to_string(whole) + " s"
                         : std::to_string(std::lround(static_cast<double>(whole) / 60.0)) + " min");
}

// One solve per position and current: 50 positions with 8 currents make 400.
std::size_t solves(const TablePlan& plan) {
  return plan.positions.size() * plan.problem.currents.size();
}

// Computes the tables one after the other, each on all the solver's processes; their progress
// as one count. Empty, or why a table failed.
std::string compute(std::vector<WantedTable>& tables, SessionPoints::HeldTables& held,
                    const PointTableOptions& options) {
  std::size_t total = 0;
  for (const WantedTable& table : tables) total += solves(table.plan);
  std::size_t before = 0;
  for (WantedTable& table : tables) {
    FieldTableState::Request request = table.request;
    // Adds the solves of the tables already finished, so the count never restarts between tables:
    // after a table of 400 solves, the 100th of a second one with 600 is told as 500 of 1000.
    request.settings.progress = [&](std::size_t done, std::size_t) {
      if (options.table_progress) options.table_progress(before + done, total);
    };
    request.settings.cancelled = [cancel = options.cancel] { return cancel && *cancel; };
    FieldOutcome outcome = options.source.computed(request);
    if (!outcome.build.table) return outcome.build.error;
    before += solves(table.plan);
    // The request is held as it was asked for, not the copy above, whose progress callback refers
    // to locals of this function.
    held.emplace_back(table.request, std::move(outcome));
  }
  return {};
}

}  // namespace

std::string tables_to_compute_text(const TablesToCompute& tables) {
  return std::to_string(tables.count) + (tables.count == 1 ? " field table" : " field tables") +
         " to compute, " + about_text(tables.seconds);
}

std::string table_per_coil_text(double seconds) {
  return "Each design with a new coil needs a field table, " + about_text(seconds) + " each";
}

std::optional<double> one_table_seconds(const DesignSession& base) {
  const std::optional<FieldTableState::Request> request = base.field_table_request();
  if (!request) return std::nullopt;
  return table_seconds(plan_table(request->design, request->settings.grid, request->settings.mesh),
                       request->settings.workers);
}

TableSource solver_tables() {
  return {[](const FieldTableState::Request& request) {
            FieldSettings settings = request.settings;
            // Set on a copy of the settings, so the same request can still be computed after a
            // miss.
            settings.cache_only = true;
            return field_table_for(request.design, settings);
          },
          [](const FieldTableState::Request& request) {
            return field_table_for(request.design, request.settings);
          }};
}

PointTablesRun run_with_field_tables(const SessionPoints& points, const PointDesigns& designs,
                                     const PointTableOptions& options) {
  PointTablesRun result;
  result.values.resize(designs.count);
  auto runs = std::make_shared<const SessionPoints>(points);
  std::vector<std::size_t> waiting(designs.count);
  // Holds indexes into designs; every point waits at first.
  for (std::size_t i = 0; i < waiting.size(); ++i) waiting[i] = i;
  for (int round = 0; round < kRounds && !waiting.empty(); ++round) {
    // The round numbers its points from 0, and waiting translates back: with waiting {2, 5, 7}, k
    // = 1 runs design 5 and its result goes to values[5]. The lambda refers to waiting, which must
    // not change until run_points returns.
    const PointDesigns asked{
        waiting.size(), [&designs, &waiting](std::size_t k) { return designs.design(waiting[k]); }};
    // Later rounds rerun only some of the points, so their counts would make the caller's progress
    // jump back.
    SessionPoints::PointRuns ran =
        runs->run_points(asked, options.cancel, round == 0 ? options.progress : nullptr);
    for (std::size_t k = 0; k < ran.quantities.size(); ++k) {
      // An empty list belongs to a point that waits for a table or was left out by cancel.
      if (!ran.quantities[k].empty()) result.values[waiting[k]] = std::move(ran.quantities[k]);
    }
    std::vector<std::size_t> still;
    for (std::size_t k : ran.waiting) still.push_back(waiting[k]);
    waiting = std::move(still);
    std::vector<WantedTable>& wanted = ran.wanted;
    if (wanted.empty() || (options.cancel && *options.cancel)) break;

    SessionPoints::HeldTables held;
    std::vector<WantedTable> to_compute;
    TablesToCompute told;
    for (WantedTable& table : wanted) {
      FieldOutcome cached = options.source.cached(table.request);
      // The cache has three answers: an error ends the run, a table is held, and neither means the
      // table must be computed.
      if (!cached.build.error.empty()) {
        result.failure = runs->base().field_failure_text(cached.build.error);
        result.table_failed = true;
        break;
      }
      if (cached.build.table) {
        held.emplace_back(table.request, std::move(cached));
      } else {
        ++told.count;
        told.seconds += table_seconds(table.plan, table.request.settings.workers);
        to_compute.push_back(std::move(table));
      }
    }
    if (!result.failure.empty()) break;
    if (!to_compute.empty()) {
      // Without go_on the tables are computed unasked. Declining leaves table_failed false, so
      // TableEvaluations goes on with NaN for these points instead of throwing.
      if (options.go_on && !options.go_on(told)) {
        result.failure = kDeclined;
        break;
      }
      if (std::string failed = compute(to_compute, held, options); !failed.empty()) {
        result.failure = runs->base().field_failure_text(failed);
        result.table_failed = true;
        break;
      }
    }
    for (const auto& [request, outcome] : held) {
      result.notices.insert(result.notices.end(), outcome.notices.begin(), outcome.notices.end());
    }
    // Built from the current runs, so tables of earlier rounds stay held beside the new ones.
    runs = std::make_shared<const SessionPoints>(runs->with_field_tables(std::move(held)));
  }
  // A cancelled run may leave points waiting without that counting as a failure here.
  if (result.failure.empty() && !waiting.empty() && !(options.cancel && *options.cancel)) {
    result.failure = std::to_string(waiting.size()) + " points found no field table of their own.";
  }
  result.runs = std::move(runs);
  return result;
}

TableEvaluations::TableEvaluations(const SessionPoints& points, PointTableOptions options)
    : runs_(std::make_shared<const SessionPoints>(points)), options_(std::move(options)) {}

std::vector<Quantities> TableEvaluations::operator()(const std::vector<Design>& designs) {
  PointTablesRun run = run_with_field_tables(*runs_, designs_of(designs), options_);
  // Thrown before any member changes, so the tables and notices of earlier batches stay as they
  // were.
  if (run.table_failed) throw FieldTableFailure(run.failure);
  runs_ = std::move(run.runs);
  notices_.insert(notices_.end(), run.notices.begin(), run.notices.end());
  for (Quantities& values : run.values) {
    // value_of indexes the list without a check, so an empty one must be filled before it reaches
    // the search.
    if (values.empty()) values = no_quantities();
  }
  return std::move(run.values);
}

}  // namespace tarvik
