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
#include <optional>
#include <stdexcept>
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
// "Each design with a new coil needs a field table, about 13 s each".
std::string table_per_coil_text(double seconds);
// Where the base has the field solver chosen, about how long a table of its coil takes: the
// optimiser's designs need one per coil as the search meets them, so it tells this first.
std::optional<double> one_table_seconds(const DesignSession& base);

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
  bool table_failed = false;         // the failure is a table's that could not be made
};

PointTablesRun run_with_field_tables(const SessionPoints& points, const PointDesigns& designs,
                                     const PointTableOptions& options);

struct FieldTableFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The optimiser's evaluations with the model chosen: each batch runs as a sweep's points do,
// and the tables it made are held for the batches after it, so a coil the search meets again
// is not looked up again. A design whose table was declined or not found has no quantities
// (every one NaN); a table that fails stops the search: the call throws FieldTableFailure.
class TableEvaluations {
 public:
  TableEvaluations(const SessionPoints& points, PointTableOptions options);

  std::vector<Quantities> operator()(const std::vector<Design>& designs);
  // The points' base with every table used so far.
  const std::shared_ptr<const SessionPoints>& runs() const { return runs_; }
  const std::vector<std::string>& notices() const { return notices_; }

 private:
  std::shared_ptr<const SessionPoints> runs_;
  PointTableOptions options_;
  std::vector<std::string> notices_;
};

}  // namespace tarvik
