#pragma once
// The points of a sweep with the field solver, each run with the table of its own coil. The
// points run once; a point whose run found no table names the table it wanted. Those tables,
// one per distinct plan (coil, projectile, material, grid and currents), are taken from the
// cache or computed, the caller told first how many must be computed and about how long, and
// the points that wanted them run again with them. A table can move its point's peak current,
// and the currents of a table depend on the peak current of the run before, so a point of two
// swept fields may want yet another table: the rounds repeat, a few times at most.
//
// A point without its table has no quantities: it is never reported with the analytic model
// in the field solver's place.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sweep/session_points.h"

namespace tarvik {

struct TablesToCompute {
  std::size_t count = 0;
  double seconds = 0;  // about how long they take
};
// "2 field tables to compute, about 40 s".
std::string tables_to_compute_text(const TablesToCompute& tables);

// Where the tables come from: the field solver and its cache, or a test's own.
struct TableSource {
  // The request's table from the cache; no table and no error when it is not there.
  std::function<FieldOutcome(const FieldTableState::Request&)> cached;
  // The request's table computed, its settings' progress and cancel check set.
  std::function<FieldOutcome(const FieldTableState::Request&)> computed;
};
TableSource solver_tables();

struct PointTableOptions {
  TableSource source = solver_tables();
  // Asked before any table is computed; false leaves the points that want one without
  // quantities.
  std::function<bool(const TablesToCompute&)> go_on;
  // The solves done of all the tables to compute, and their total.
  ProgressCallback table_progress;
  const std::atomic<bool>* cancel = nullptr;
  SessionPoints::Progress progress;  // the first round's points done
};

struct PointTablesRun {
  std::vector<Quantities> values;  // an empty list for a point without a result
  // The points' base with every table they used: a chosen point runs again as it ran.
  std::shared_ptr<const SessionPoints> runs;
  // Why some points have no result: a table that failed, or none computed; empty otherwise.
  std::string failure;
  std::vector<std::string> notices;  // the tables' lines about the cache
};

PointTablesRun run_with_field_tables(const SessionPoints& points,
                                     const std::vector<Design>& designs,
                                     const PointTableOptions& options);

}  // namespace tarvik
