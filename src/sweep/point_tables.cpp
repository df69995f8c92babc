#include "sweep/point_tables.h"

#include <algorithm>
#include <cmath>

namespace tarvik {
namespace {

// Rounds of runs before the points that still want a table are given up.
constexpr int kRounds = 3;
constexpr const char* kDeclined = "The field tables were not computed.";

struct WantedTable {
  FieldTableState::Request request;
  TablePlan plan;
};

TablePlan plan_of(const FieldTableState::Request& request) {
  return plan_table(request.design, request.settings.grid, request.settings.mesh);
}

// The distinct tables the runs want.
std::vector<WantedTable> wanted_tables(const std::vector<SessionPoints::PointRun>& runs) {
  std::vector<WantedTable> wanted;
  for (const SessionPoints::PointRun& run : runs) {
    if (!run.missing_table) continue;
    TablePlan plan = plan_of(*run.missing_table);
    const bool known = std::any_of(wanted.begin(), wanted.end(),
                                   [&](const WantedTable& table) { return table.plan == plan; });
    if (!known) wanted.push_back({*run.missing_table, std::move(plan)});
  }
  return wanted;
}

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
    request.settings.progress = [&](std::size_t done, std::size_t) {
      if (options.table_progress) options.table_progress(before + done, total);
    };
    request.settings.cancelled = [cancel = options.cancel] { return cancel && *cancel; };
    FieldOutcome outcome = options.source.computed(request);
    if (!outcome.build.table) return outcome.build.error;
    before += solves(table.plan);
    held.emplace_back(table.request, std::move(outcome));
  }
  return {};
}

}  // namespace

std::string tables_to_compute_text(const TablesToCompute& tables) {
  const long seconds = std::lround(std::ceil(tables.seconds));
  return std::to_string(tables.count) + (tables.count == 1 ? " field table" : " field tables") +
         " to compute, about " +
         (seconds < 120
              ? std::to_string(seconds) + " s"
              : std::to_string(std::lround(static_cast<double>(seconds) / 60.0)) + " min");
}

TableSource solver_tables() {
  return {[](const FieldTableState::Request& request) {
            FieldSettings settings = request.settings;
            settings.cache_only = true;
            return field_table_for(request.design, settings);
          },
          [](const FieldTableState::Request& request) {
            return field_table_for(request.design, request.settings);
          }};
}

PointTablesRun run_with_field_tables(const SessionPoints& points,
                                     const std::vector<Design>& designs,
                                     const PointTableOptions& options) {
  PointTablesRun result;
  result.values.resize(designs.size());
  auto runs = std::make_shared<const SessionPoints>(points);
  std::vector<std::size_t> waiting(designs.size());
  for (std::size_t i = 0; i < waiting.size(); ++i) waiting[i] = i;
  for (int round = 0; round < kRounds && !waiting.empty(); ++round) {
    std::vector<Design> asked;
    for (std::size_t i : waiting) asked.push_back(designs[i]);
    const std::vector<SessionPoints::PointRun> ran =
        runs->run_points(asked, options.cancel, round == 0 ? options.progress : nullptr);
    std::vector<std::size_t> still;
    for (std::size_t k = 0; k < ran.size(); ++k) {
      if (ran[k].missing_table) {
        still.push_back(waiting[k]);
      } else {
        result.values[waiting[k]] = ran[k].quantities;
      }
    }
    waiting = std::move(still);
    std::vector<WantedTable> wanted = wanted_tables(ran);
    if (wanted.empty() || (options.cancel && *options.cancel)) break;

    SessionPoints::HeldTables held;
    std::vector<WantedTable> to_compute;
    TablesToCompute told;
    for (WantedTable& table : wanted) {
      FieldOutcome cached = options.source.cached(table.request);
      if (!cached.build.error.empty()) {
        result.failure = runs->base().field_failure_text(cached.build.error);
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
      if (options.go_on && !options.go_on(told)) {
        result.failure = kDeclined;
        break;
      }
      if (std::string failed = compute(to_compute, held, options); !failed.empty()) {
        result.failure = runs->base().field_failure_text(failed);
        break;
      }
    }
    for (const auto& [request, outcome] : held) {
      result.notices.insert(result.notices.end(), outcome.notices.begin(), outcome.notices.end());
    }
    runs = std::make_shared<const SessionPoints>(runs->with_field_tables(std::move(held)));
  }
  if (result.failure.empty() && !waiting.empty() && !(options.cancel && *options.cancel)) {
    result.failure = std::to_string(waiting.size()) + " points found no field table of their own.";
  }
  result.runs = std::move(runs);
  return result;
}

}  // namespace tarvik
