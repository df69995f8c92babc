/*
 * Keeps tables by plan: each lookup lays the plan out again and compares it with the held ones, so
 * edits that leave the plan equal still find their table. Work flows from request through
 * field_table_for to adopt. The store lookup uses the present grid and mesh, so changing the
 * resolution hides tables computed at another.
 */
#include "field/field_table_state.h"

#include <algorithm>

#include "field/field_cache.h"
#include "field/field_tools.h"
#include "field/iron_curve.h"

namespace tarvik {

FieldDesign field_design_of(const Store& s, MagnetizationModel law) {
  const Magnetization magnetization(
      law, MaterialParameters{s.SatMagnetization, s.InitialSusc, s.Mu0}, s.CurveH, s.CurveJ);
  return FieldDesign{FieldCoil{s.Turns, s.WindingLength, s.InnerRadius, s.OuterRadius},
                     FieldProjectile{s.ProjDiameter, s.ProjLength},
                     iron_curve(magnetization, s.Mu0), s.StartPosition, s.PeakCurrent};
}

bool FieldTableState::tools_available() {
  // Looked up at the first call for the whole process; programs installed later are noticed only
  // after a restart.
  static const bool available = field_tools_installed();
  return available;
}

void FieldTableState::set_resolution(const GridSettings& grid, const MeshSettings& mesh) {
  grid_ = grid;
  mesh_ = mesh;
}

FieldTableState::Request FieldTableState::request(const Store& store,
                                                  MagnetizationModel law) const {
  Request request{field_design_of(store, law), {}};
  request.settings.cache = cache_.empty() ? default_field_cache() : cache_;
  request.settings.grid = grid_;
  request.settings.mesh = mesh_;
  return request;
}

std::string FieldTableState::adopt(const Request& request, FieldOutcome outcome) {
  notices_ = std::move(outcome.notices);
  if (!outcome.build.table) return outcome.build.error;
  // The plan comes from the request, not from the store, which may have been edited while the
  // table was computed.
  auto held = std::make_shared<const HeldTable>(
      HeldTable{plan_table(request.design, request.settings.grid, request.settings.mesh),
                TableFieldForce(std::move(*outcome.build.table))});
  // Keeps one table per plan; only this session's pointer goes, so copies of the session keep
  // theirs.
  std::erase_if(tables_, [&](const auto& table) { return table->plan == held->plan; });
  tables_.push_back(std::move(held));
  return {};
}

bool FieldTableState::holds(const Request& request) const {
  return find(plan_table(request.design, request.settings.grid, request.settings.mesh)) != nullptr;
}

const FieldTableState::HeldTable* FieldTableState::find(const TablePlan& plan) const {
  const auto found = std::find_if(tables_.begin(), tables_.end(),
                                  [&](const auto& table) { return table->plan == plan; });
  // The pointer stays valid while some session holds the table; adopting another of the same plan
  // may free it.
  return found == tables_.end() ? nullptr : found->get();
}

std::string FieldTableState::compute(const Store& store, MagnetizationModel law) {
  const Request asked = request(store, law);
  return adopt(asked, field_table_for(asked.design, asked.settings));
}

const TableFieldForce* FieldTableState::current(const Store& store, MagnetizationModel law) const {
  // Spares building the iron curve and the plan when nothing can match.
  if (tables_.empty()) return nullptr;
  const HeldTable* held = find(plan_table(field_design_of(store, law), grid_, mesh_));
  return held ? &held->table : nullptr;
}

}  // namespace tarvik
