#pragma once
// The field table a session works with: computed on request for the design the store holds,
// and used by a run only while the store's design still gives the same table plan (geometry,
// material, grid and currents), so that circuit or mass edits keep it and geometry edits
// make it stale.

#include <filesystem>
#include <optional>
#include <string>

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
  // Whether Gmsh and GetDP are installed; looked up once per session.
  static bool tools_available();

  // Computes the table of the store's design, or takes it from the cache (`cache` empty: the
  // per-user folder). Empty on success, otherwise why there is no table.
  std::string compute(const Store& store, MagnetizationModel law,
                      const std::filesystem::path& cache = {});

  // The table while it fits the store's design; nullptr when missing or stale.
  const TableFieldForce* current(const Store& store, MagnetizationModel law) const;

 private:
  std::optional<TablePlan> plan_;
  std::optional<TableFieldForce> table_;
};

}  // namespace tarvik
