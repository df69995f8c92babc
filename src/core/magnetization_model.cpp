/*
 * Looks up a magnetization model by its exact name, and checks at compile time that an enumerator
 * leads straight to its own row.
 */
#include "core/magnetization_model.h"

#include <algorithm>

namespace tarvik {
namespace {

// Each model's row stands where magnetization_model looks for it.
constexpr bool rows_follow_the_enumeration() {
  for (const MagnetizationModelRow& row : kMagnetizationModels) {
    if (&magnetization_model(row.model) != &row) return false;
  }
  return true;
}
static_assert(rows_follow_the_enumeration());
// `none` is 0 and has no row, so field_solver, at 4, must equal the number of rows.
static_assert(kMagnetizationModels.size() ==
              static_cast<std::size_t>(MagnetizationModel::field_solver));

}  // namespace

std::optional<MagnetizationModel> model_named(std::string_view name) {
  const auto found = std::ranges::find(kMagnetizationModels, name, &MagnetizationModelRow::name);
  if (found == kMagnetizationModels.end()) return {};
  return found->model;
}

}  // namespace tarvik
