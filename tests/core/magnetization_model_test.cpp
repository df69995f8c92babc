// The magnetization models by name, as design files and the command line give them.

#include "core/magnetization_model.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvik {
namespace {

struct ModelCase {
  const char* name;
  std::optional<MagnetizationModel> model;
  const char* caption;  // of the projectile window's option
};

class ModelNames : public testing::TestWithParam<ModelCase> {};

TEST_P(ModelNames, FindTheirModelAndItsCaption) {
  const ModelCase& row = GetParam();
  // Compares the optionals themselves, so an unknown name must give an empty one; the model's own
  // entry is then looked up only for a name that was found.
  ASSERT_EQ(model_named(row.name), row.model);
  if (row.model) {
    EXPECT_EQ(magnetization_model(*row.model).name, row.name);
    EXPECT_EQ(std::string(magnetization_model(*row.model).caption), row.caption);
  }
}

using M = MagnetizationModel;
// Names match exactly: a capital letter, an underscore for the hyphen or an empty text finds no
// model.
INSTANTIATE_TEST_SUITE_P(
    Names, ModelNames,
    testing::Values(ModelCase{"polynomial", M::polynomial, "Polynomial"},
                    ModelCase{"tanh", M::hyperbolic_tangent, "Hyperbolic tangent"},
                    ModelCase{"custom", M::custom_curve, "Custom B-H curve"},
                    ModelCase{"field-solver", M::field_solver, "Field solver"},
                    ModelCase{"none", std::nullopt, ""}, ModelCase{"", std::nullopt, ""},
                    ModelCase{"Polynomial", std::nullopt, ""},
                    ModelCase{"field_solver", std::nullopt, ""}),
    [](const auto& row) {
      // GoogleTest needs unique names made of letters, digits and underscores. The hyphen in
      // "field-solver" becomes an underscore, which makes it equal to the "field_solver" row, so
      // the row's index is added: field_solver_3 and field_solver_7.
      std::string name = row.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name.empty() ? std::string("empty") : name + "_" + std::to_string(row.index);
    });

}  // namespace
}  // namespace tarvik
