#include "field/field_scripts.h"

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "default_field_problem.h"

namespace tarvik {
namespace {

// Iron with a straight B(H): the scripts write whatever curve they are given.
FieldProblem straight_iron_problem() {
  return default_problem(IronCurve{{0, 100}, {0, 1}}, {50, 100});
}

struct ProblemRow {
  const char* name;
  void (*change)(FieldProblem&);
  double position;
  const char* reason;  // empty: accepted
};

class GeometryProblems : public ::testing::TestWithParam<ProblemRow> {};

TEST_P(GeometryProblems, NamesWhatCannotBeMeshed) {
  const ProblemRow row = GetParam();
  FieldProblem p = straight_iron_problem();
  row.change(p);
  EXPECT_EQ(geometry_problem(p, row.position), row.reason) << row.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GeometryProblems,
    ::testing::Values(
        ProblemRow{"default", [](FieldProblem&) {}, -0.03, ""},
        ProblemRow{"empty coil", [](FieldProblem& p) { p.projectile = {}; }, 0, ""},
        ProblemRow{"far out", [](FieldProblem&) {}, 0.07,
                   "the projectile leaves the air around the coil"},
        ProblemRow{"wide", [](FieldProblem& p) { p.projectile.diameter = 0.008; }, 0,
                   "the projectile does not fit the bore"},
        ProblemRow{"no turns", [](FieldProblem& p) { p.coil.turns = 0; }, 0,
                   "the winding needs turns, a length and an outer radius above the inner one"},
        ProblemRow{"flat", [](FieldProblem& p) { p.coil.outer_radius = 0.004; }, 0,
                   "the winding needs turns, a length and an outer radius above the inner one"},
        ProblemRow{"small air", [](FieldProblem& p) { p.air_radius = 0.015; }, 0,
                   "the air around the coil is too small"},
        ProblemRow{"no currents", [](FieldProblem& p) { p.currents.clear(); }, 0,
                   "no currents to solve for"}));

// The band is 0.6 mm unless the bore's gap or the projectile's length asks for less.
TEST(BandThickness, FitsTheGap) {
  FieldProblem p = straight_iron_problem();
  EXPECT_DOUBLE_EQ(band_thickness(p), 0.0006);
  p.projectile.diameter = 0.0076;
  EXPECT_DOUBLE_EQ(band_thickness(p), 0.0001);
  p.projectile = FieldProjectile{0.0055, 0.004};
  EXPECT_DOUBLE_EQ(band_thickness(p), 0.0004);
}

// Only numbers formatted here reach the scripts: the same problem gives the same files, and
// every position's projectile appears at its own coordinates.
TEST(FieldScripts, PlaceTheProjectileAtItsPosition) {
  const FieldProblem p = straight_iron_problem();
  const double x = -0.02;
  const std::string rear = shortest_text(x - p.projectile.length / 2);
  const std::string front = shortest_text(x + p.projectile.length / 2);
  const std::string geometry = geometry_script(p, x);
  EXPECT_EQ(geometry, geometry_script(p, x));
  EXPECT_NE(geometry.find("{0, " + rear + ", 0,"), std::string::npos);  // the rear face on the axis
  EXPECT_NE(geometry.find("{0.00275, " + front + ", 0,"), std::string::npos);  // the front corner
  const std::string solver = solver_script(p, x);
  EXPECT_NE(solver.find("Zb = " + rear + "; Zt = " + front + ";"), std::string::npos);
  EXPECT_NE(solver.find("Currents() = {0, 0, 1, 50, 2, 100};"), std::string::npos);
  EXPECT_EQ(solver_script(p, 0.01).find("Zb = -0.035"), std::string::npos);
}

TEST(FieldScripts, AnEmptyCoilHasNoIron) {
  FieldProblem p = straight_iron_problem();
  p.projectile = {};
  EXPECT_EQ(solver_script(p, 0).find("Iron"), std::string::npos);
  EXPECT_EQ(geometry_script(p, 0).find("Physical Surface(1)"), std::string::npos);
}

}  // namespace
}  // namespace tarvik
