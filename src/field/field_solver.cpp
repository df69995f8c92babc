#include "field/field_solver.h"

#include "field/field_cache.h"
#include "field/field_scripts.h"
#include "field/self_test.h"

namespace tarvik {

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
  const std::string key = table_key(*tools, plan.problem, plan.positions);
  if (!settings.cache.empty()) {
    if (std::optional<FieldTable> cached = load_cached_table(settings.cache, key)) {
      outcome.build.table = std::move(cached);
      outcome.from_cache = true;
      return outcome;
    }
  }
  if (std::string failed = run_self_test(*tools, settings.cache, settings.cancelled);
      !failed.empty()) {
    outcome.build.error = failed;
    return outcome;
  }
  outcome.build =
      build_table(*tools, plan.problem, plan.positions,
                  BuildOptions{settings.workers, settings.progress, settings.cancelled});
  if (outcome.build.table && !settings.cache.empty()) {
    store_cached_table(settings.cache, key, *outcome.build.table);
  }
  return outcome;
}

}  // namespace tarvik
