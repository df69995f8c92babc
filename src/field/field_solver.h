#pragma once
// The field table for a design, from the cache when it holds it, otherwise computed: the
// tools are found and self-tested, the grid laid out over the projectile's flight and the
// currents up to past the peak, the positions solved in parallel, and the table stored.

#include <filesystem>
#include <string>
#include <vector>

#include "field/field_problem.h"
#include "field/table_build.h"
#include "field/table_grid.h"

namespace tarvik {

// What a table depends on, apart from the settings below.
struct FieldDesign {
  FieldCoil coil;
  FieldProjectile projectile;
  IronCurve iron;
  double start_position = 0;  // m
  double peak_current = 0;    // A, the estimate
};

struct FieldSettings {
  std::filesystem::path cache;  // no cache when empty
  GridSettings grid;
  MeshSettings mesh;
  int workers = default_workers();
  ProgressCallback progress;
  CancelCheck cancelled;
};

struct FieldOutcome {
  BuildResult build;
  bool from_cache = false;
  // Lines for the user about the cache: a cached table not used, a table not kept. One that
  // would repeat a line of an earlier outcome in this program run is left out, so that a
  // cache folder that cannot be written is said once.
  std::vector<std::string> notices;
};

// The problem and the positions of the design's table.
struct TablePlan {
  FieldProblem problem;
  std::vector<double> positions;
  bool operator==(const TablePlan&) const = default;
};
TablePlan plan_table(const FieldDesign& design, const GridSettings& grid, const MeshSettings& mesh);

FieldOutcome field_table_for(const FieldDesign& design, const FieldSettings& settings);

}  // namespace tarvik
