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
  // Told the solves done (a position at a current each) and their total.
  ProgressCallback progress;
  CancelCheck cancelled;
  // Only the cache is looked at: a table not there is no table, without an error.
  bool cache_only = false;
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

// A failed table keeps the log of the program that failed under the cache's "logs" folder, and
// its error names that file.
FieldOutcome field_table_for(const FieldDesign& design, const FieldSettings& settings);

// About how long computing the plan's table takes on `workers` processes, in seconds: from the
// times measured for one mesh (0.3 s) and one solve (0.4 s, with every core busy), the
// positions shared out evenly.
double table_seconds(const TablePlan& plan, int workers);

}  // namespace tarvik
