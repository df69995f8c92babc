#include "field/field_table_state.h"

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
  static const bool available = find_field_tools().has_value();
  return available;
}

std::string FieldTableState::compute(const Store& store, MagnetizationModel law,
                                     const std::filesystem::path& cache) {
  FieldSettings settings;
  settings.cache = cache.empty() ? default_field_cache() : cache;
  const FieldDesign design = field_design_of(store, law);
  FieldOutcome outcome = field_table_for(design, settings);
  if (!outcome.build.table) return outcome.build.error;
  plan_ = plan_table(design, settings);
  table_.emplace(std::move(*outcome.build.table));
  return {};
}

const TableFieldForce* FieldTableState::current(const Store& store, MagnetizationModel law) const {
  if (!table_ || !plan_) return nullptr;
  const TablePlan now = plan_table(field_design_of(store, law), FieldSettings{});
  return now == *plan_ ? &*table_ : nullptr;
}

}  // namespace tarvik
