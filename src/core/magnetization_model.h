#pragma once
// The projectile's magnetization models, one row each: the registry in which design files,
// the command line, the projectile window and the engine find a model. The laws themselves
// are the engine's (sim/magnetization.h).

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tarvik {

// `none`: no option chosen, no magnetization.
enum class MagnetizationModel { none, polynomial, hyperbolic_tangent, custom_curve, field_solver };

struct MagnetizationModelRow {
  MagnetizationModel model;
  std::string_view name;  // in design files and on the command line
  const char* caption;    // of the projectile window's option
};

// In the order of the projectile window's options, Option1 to Option4.
inline constexpr std::array<MagnetizationModelRow, 4> kMagnetizationModels{{
    {MagnetizationModel::polynomial, "polynomial", "Polynomial"},
    {MagnetizationModel::hyperbolic_tangent, "tanh", "Hyperbolic tangent"},
    {MagnetizationModel::custom_curve, "custom", "Custom B-H curve"},
    {MagnetizationModel::field_solver, "field-solver", "Field solver"},
}};

// The row of a model that can be chosen (every one but `none`).
constexpr const MagnetizationModelRow& magnetization_model(MagnetizationModel model) {
  return kMagnetizationModels[static_cast<std::size_t>(model) - 1];
}

// The model of a name; none for another name.
std::optional<MagnetizationModel> model_named(std::string_view name);

}  // namespace tarvik
