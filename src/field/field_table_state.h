#pragma once
// The field tables a session works with: computed on request for the design the store holds,
// and each used by a run while the store's design gives its table plan (geometry, material,
// grid and currents), so that circuit or mass edits keep it and geometry edits look for
// another. A session holds every table it was given: a sweep's points, copies of one session,
// each find the table of their own coil, and an edit back to an earlier coil finds its table
// again.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/store.h"
#include "field/field_solver.h"
#include "field/table_field_force.h"
#include "sim/magnetization.h"

namespace tarvik {

// The store's design as the field solver sees it, the iron's law from the analytic model
// `law` (polynomial, hyperbolic tangent or custom curve).
FieldDesign field_design_of(const Store& store, MagnetizationModel law);

class FieldTableState {
 public:
  // Whether Gmsh and GetDP are installed; looked up once per session, without running them.
  static bool tools_available();

  // Tests choose a coarse grid and mesh, for tables that take a second, and their own cache.
  void set_resolution(const GridSettings& grid, const MeshSettings& mesh);
  void set_cache(const std::filesystem::path& cache) { cache_ = cache; }

  // What computing the table of the store's design takes: the design and the settings, to be
  // handed to field_table_for, which reads no session state and so may run on any thread.
  struct Request {
    FieldDesign design;
    FieldSettings settings;
  };
  Request request(const Store& store, MagnetizationModel law) const;
  // Computes the table of the store's design, or takes it from the cache, in the calling
  // thread. Empty on success, otherwise why there is no table.
  std::string compute(const Store& store, MagnetizationModel law);
  // Keeps the table of a finished request beside the others, in place of one of the same plan.
  // Empty on success, otherwise why there is no table.
  std::string adopt(const Request& request, FieldOutcome outcome);
  // Whether the request's table is held.
  bool holds(const Request& request) const;

  // The last computation's lines for the user about the cache (FieldOutcome::notices).
  const std::vector<std::string>& notices() const { return notices_; }

  // The table that fits the store's design; nullptr when none does.
  const TableFieldForce* current(const Store& store, MagnetizationModel law) const;

 private:
  struct HeldTable {
    TablePlan plan;
    TableFieldForce table;
  };
  const HeldTable* find(const TablePlan& plan) const;

  GridSettings grid_;
  MeshSettings mesh_;
  std::filesystem::path cache_;  // empty: the per-user folder
  // Shared, never changed once held: a session's copy costs no copy of the tables.
  std::vector<std::shared_ptr<const HeldTable>> tables_;
  std::vector<std::string> notices_;
};

}  // namespace tarvik
