/*
 * Turns a design into a plan (positions, currents and the problem to solve) and the plan into a
 * table, taking the quick ways out first. Geometry, tools and cache come in that order, and the
 * self-test and the solves run only when no cached table is found. A step that fails ends the work
 * with its reason in build.error.
 */
#include "field/field_solver.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "field/field_cache.h"
#include "field/field_scripts.h"
#include "field/self_test.h"

namespace tarvik {
namespace {

// Whether `line` is new to this program run.
bool first_time(const std::string& line) {
  // Shared by all threads of the process; testing and recording are one insert under the lock, so
  // two runs cannot both report the same line.
  static std::mutex mutex;
  static std::set<std::string> said;
  const std::lock_guard lock(mutex);
  return said.insert(line).second;
}

void notice(FieldOutcome& outcome, const std::string& line) {
  if (!line.empty() && first_time(line)) outcome.notices.push_back(line);
}

}  // namespace

TablePlan plan_table(const FieldDesign& design, const GridSettings& grid_settings,
                     const MeshSettings& mesh) {
  const TableGrid grid = table_grid(design.coil, design.projectile, design.start_position,
                                    design.peak_current, grid_settings);
  TablePlan plan;
  plan.positions = grid.positions;
  plan.problem.coil = design.coil;
  plan.problem.projectile = design.projectile;
  plan.problem.iron = design.iron;
  plan.problem.mesh = mesh;
  plan.problem.currents = grid.currents;
  plan.problem.air_radius = air_radius_for(design.coil, design.projectile, grid.positions);
  return plan;
}

FieldOutcome field_table_for(const FieldDesign& design, const FieldSettings& settings) {
  FieldOutcome outcome;
  const TablePlan plan = plan_table(design, settings.grid, settings.mesh);
  // The positions rise, so their ends bound the whole flight; the list must not be empty.
  for (const double x : {plan.positions.front(), plan.positions.back()}) {
    if (std::string why = geometry_problem(plan.problem, x); !why.empty()) {
      outcome.build.error = why;
      return outcome;
    }
  }
  const std::optional<FieldTools> tools = find_field_tools(settings.cache);
  if (!tools) {
    outcome.build.error = kFieldToolsHint;
    return outcome;
  }
  // The key takes in the tools, so they must be found before the cache is read, and even a cached
  // table needs them installed.
  const std::string key = table_key(*tools, plan.problem, plan.positions);
  if (!settings.cache.empty()) {
    CachedTable cached =
        load_cached_table(settings.cache, key, plan.positions, plan.problem.currents);
    if (cached.table) {
      outcome.build.table = std::move(cached.table);
      outcome.from_cache = true;
      return outcome;
    }
    notice(outcome, cached.rejected);
  }
  if (settings.cache_only) return outcome;
  if (std::string failed = run_self_test(*tools, settings.cache, settings.cancelled);
      !failed.empty()) {
    outcome.build.error = failed;
    return outcome;
  }
  // An empty cache must give an empty path here: joining it would yield "logs/key" relative to the
  // working directory.
  const std::filesystem::path logs =
      settings.cache.empty() ? std::filesystem::path{} : settings.cache / "logs" / key;
  outcome.build =
      build_table(*tools, plan.problem, plan.positions,
                  BuildOptions{settings.workers, settings.progress, settings.cancelled, logs});
  // A table that cannot be stored is still returned; the failure only adds a notice.
  if (outcome.build.table && !settings.cache.empty()) {
    notice(outcome, store_cached_table(settings.cache, key, *outcome.build.table));
  }
  return outcome;
}

double table_seconds(const TablePlan& plan, int workers) {
  constexpr double kMeshSeconds = 0.3;
  constexpr double kSolveSeconds = 0.4;
  // Rounded up: 10 positions on 4 workers give (10 + 3) / 4 = 3 rounds, and with 5 currents 3 *
  // (0.3 + 0.4 * 5) = 6.9 s. Fewer than one worker counts as one, which avoids a division by zero.
  const auto rounds = static_cast<double>(
      (plan.positions.size() + static_cast<std::size_t>(std::max(workers, 1)) - 1) /
      static_cast<std::size_t>(std::max(workers, 1)));
  return rounds *
         (kMeshSeconds + kSolveSeconds * static_cast<double>(plan.problem.currents.size()));
}

}  // namespace tarvik
