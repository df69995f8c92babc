// A field table that could not be computed names the likely cause where the design shows one:
// a custom B-H curve as the solver's material whose H does not rise.
#include <gtest/gtest.h>

#include <string>

#include "core/design.h"
#include "session/design_application.h"
#include "session/design_session.h"

namespace tarvik {
namespace {

constexpr const char* kFailure = "GetDP's Newton iterations did not converge at -46 mm";

struct CauseRow {
  const char* name;
  const char* material;  // the analytic model chosen before the field solver
  const char* h12;       // H of point 12, A/m
  bool named;
};

class FieldFailure : public ::testing::TestWithParam<CauseRow> {};

TEST_P(FieldFailure, NamesAFallingCurveAsTheLikelyCause) {
  const CauseRow& row = GetParam();
  DesignSession session;
  session.start();
  Design design;
  design.set("projectile", "on");
  design.set("model", row.material);
  apply_design(session, design);
  session.edit_curve_cell(12, CurveColumn::h, row.h12);
  session.click_model(MagnetizationModel::field_solver);
  const std::string text = session.field_failure_text(kFailure);
  EXPECT_EQ(text.find(kFailure), 0u) << text;
  const std::size_t cause = text.find("Likely cause: the B-H curve's H does not rise at point 12");
  EXPECT_EQ(cause != std::string::npos, row.named) << text;
  EXPECT_EQ(session.field_failure_text(""), "");
}

INSTANTIATE_TEST_SUITE_P(
    Curves, FieldFailure,
    ::testing::Values(CauseRow{"FallingCustomCurve", "custom", "500", true},
                      CauseRow{"RisingCustomCurve", "custom", "95685.5", false},
                      CauseRow{"FallingCurveNotTheMaterial", "polynomial", "500", false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tarvik
