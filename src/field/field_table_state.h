#pragma once
// The field table a session works with: computed on request for the design the store holds,
// and used by a run only while the store's design still gives the same table plan (geometry,
// material, grid and currents), so that circuit or mass edits keep it and geometry edits
// make it stale.

#include <filesystem>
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
  // Keeps the table of a finished request. Empty on success, otherwise why there is no table.
  std::string adopt(const Request& request, FieldOutcome outcome);

  // The last computation's lines for the user about the cache (FieldOutcome::notices).
  const std::vector<std::string>& notices() const { return notices_; }

  // The table while it fits the store's design; nullptr when missing or stale.
  const TableFieldForce* current(const Store& store, MagnetizationModel law) const;

 private:
  GridSettings grid_;
  MeshSettings mesh_;
  std::filesystem::path cache_;  // empty: the per-user folder
  std::optional<TablePlan> plan_;
  std::optional<TableFieldForce> table_;
  std::vector<std::string> notices_;
};

}  // namespace tarvik
