// The finite-element pipeline against what the physics fixes: the empty coil's inductance,
// the symmetries of the force and the flux linkage, mesh convergence, and the cache. Each
// test runs the real programs on coarse problems; without them the tests are skipped.

#include "field/field_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "core/text_file.h"
#include "default_field_problem.h"
#include "field/block_inductance.h"
#include "field/field_cache.h"
#include "field/iron_curve.h"
#include "field/self_test.h"
#include "field/table_grid.h"
#include "field/temporary_folder.h"
#include "sim/magnetization.h"

namespace tarvik {
namespace {

IronCurve default_iron() {
  const CurveArray none{};
  const Magnetization law(MagnetizationModel::polynomial, MaterialParameters{2.15, 6000, kMu0},
                          none, none);
  return iron_curve(law, kMu0);
}

FieldProblem default_iron_problem(std::vector<double> currents) {
  return default_problem(default_iron(), std::move(currents));
}

class FieldSolver : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tools_ = find_field_tools({}); }
  void SetUp() override {
    if (!tools_) GTEST_SKIP() << kFieldToolsHint;
  }

  static FieldTable solved(const FieldProblem& problem, const std::vector<double>& positions) {
    const BuildResult result =
        build_table(*tools_, problem, positions, BuildOptions{default_workers(), {}, {}, {}});
    EXPECT_TRUE(result.table) << result.error;
    return result.table.value_or(FieldTable{});
  }

  static std::optional<FieldTools> tools_;
};

std::optional<FieldTools> FieldSolver::tools_;

TEST_F(FieldSolver, EmptyCoilFluxLinkageIsTheBlockInductance) {
  FieldProblem problem = default_iron_problem({1, 100});
  problem.projectile = {};
  const FieldTable table = solved(problem, {0});
  ASSERT_EQ(table.flux_linkage.size(), 2u);
  const double expected = block_inductance(problem.coil);
  EXPECT_NEAR(table.flux_linkage[0] / 1, expected, 0.01 * expected);
  EXPECT_NEAR(table.flux_linkage[1] / 100, expected, 0.01 * expected);
  EXPECT_EQ(table.force, (std::vector<double>{0, 0}));
}

// The projectile is pulled towards the winding's centre, with no force at the centre, a force
// odd and a flux linkage even in the position.
TEST_F(FieldSolver, ForceAndFluxAreSymmetricAboutTheCentre) {
  const std::vector<double> x = {-0.02, -0.01, -0.004, 0, 0.004, 0.01, 0.02};
  const FieldTable table = solved(default_iron_problem({50, 250}), x);
  ASSERT_EQ(table.force.size(), 14u);
  for (std::size_t j = 0; j < 2; ++j) {
    const double reference = std::fabs(table.force[table.index(1, j)]);
    EXPECT_LT(std::fabs(table.force[table.index(3, j)]), 0.005 * reference) << j;
    for (std::size_t i = 0; i < 3; ++i) {
      const double rear = table.force[table.index(i, j)];
      const double front = table.force[table.index(6 - i, j)];
      EXPECT_GT(rear, 0) << x[i];
      EXPECT_NEAR(front, -rear, 0.01 * rear) << x[i];
      const double flux = table.flux_linkage[table.index(i, j)];
      EXPECT_NEAR(table.flux_linkage[table.index(6 - i, j)], flux, 0.005 * flux) << x[i];
    }
  }
}

// A finer mesh (element sizes times 0.6) moves the force by less than 1 %.
TEST_F(FieldSolver, RefiningTheMeshChangesTheForceLittle) {
  const std::vector<double> x = {-0.025, -0.01};
  FieldProblem problem = default_iron_problem({100});
  const FieldTable coarse = solved(problem, x);
  problem.mesh.scale = 0.6;
  const FieldTable fine = solved(problem, x);
  ASSERT_EQ(coarse.force.size(), 2u);
  ASSERT_EQ(fine.force.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(coarse.force[i], fine.force[i], 0.01 * fine.force[i]) << x[i];
  }
}

// Between the grid points the interpolated table stays close to direct solutions there: on the
// 2 mm grid with 1 mm steps near the winding's end and the default design's currents, in the
// tail before the coil and between the grid's currents.
TEST_F(FieldSolver, TheInterpolatedTableMatchesDirectSolutions) {
  const std::vector<double> grid = {-0.040, -0.038, -0.036, -0.034, -0.032, -0.031, -0.030,
                                    -0.029, -0.028, -0.026, -0.024, -0.022, -0.020};
  const std::vector<double> currents =
      table_grid(FieldCoil{}, FieldProjectile{}, 0, 249.6, GridSettings{}).currents;
  const FieldTable table = solved(default_iron_problem(currents), grid);
  const std::vector<double> between = {-0.037, -0.0305, -0.027, -0.021};
  const FieldTable direct = solved(default_iron_problem({30, 70, 120, 230}), between);
  ASSERT_EQ(direct.force.size(), 16u);
  for (std::size_t i = 0; i < between.size(); ++i) {
    for (std::size_t j = 0; j < direct.currents.size(); ++j) {
      const double expected = direct.force[direct.index(i, j)];
      EXPECT_NEAR(table_force(table, between[i], direct.currents[j]), expected, 0.03 * expected)
          << between[i] << " m, " << direct.currents[j] << " A";
      const double flux = direct.flux_linkage[direct.index(i, j)];
      EXPECT_NEAR(table_flux_linkage(table, between[i], direct.currents[j]), flux, 0.015 * flux);
    }
  }
}

TEST_F(FieldSolver, SelfTestPassesAndIsRemembered) {
  const TemporaryFolder cache;
  EXPECT_EQ(run_self_test(*tools_, cache.path(), {}), "");
  std::size_t markers = 0;
  for (const auto& entry : std::filesystem::directory_iterator(cache.path())) {
    markers += entry.path().extension() == ".passed";
  }
  EXPECT_EQ(markers, 1u);
  EXPECT_EQ(run_self_test(*tools_, cache.path(), [] { return true; }), "");
}

FieldDesign coarse_design() {
  return FieldDesign{kDefaultCoil, kDefaultProjectile, default_iron(), -0.03, 100};
}

FieldSettings coarse_settings(const std::filesystem::path& cache) {
  FieldSettings settings;
  settings.cache = cache;
  settings.grid = GridSettings{0.01, 2};
  settings.mesh.scale = 2;
  return settings;
}

// A second request for the same design finds the table in the cache; another material does
// not.
TEST_F(FieldSolver, ReusesTheCachedTable) {
  const TemporaryFolder cache;
  FieldSettings settings = coarse_settings(cache.path());
  std::atomic<std::size_t> last_done{0};
  std::atomic<std::size_t> total{0};
  settings.progress = [&](std::size_t done, std::size_t all) {
    last_done = std::max(last_done.load(), done);
    total = all;
  };
  const FieldOutcome first = field_table_for(coarse_design(), settings);
  ASSERT_TRUE(first.build.table) << first.build.error;
  EXPECT_FALSE(first.from_cache);
  const std::size_t solves = first.build.table->force.size();
  EXPECT_EQ(last_done.load(), solves);
  EXPECT_EQ(total.load(), solves);

  const FieldOutcome second = field_table_for(coarse_design(), settings);
  ASSERT_TRUE(second.build.table) << second.build.error;
  EXPECT_TRUE(second.from_cache);
  EXPECT_EQ(second.build.table->force, first.build.table->force);
  EXPECT_EQ(second.build.table->flux_linkage, first.build.table->flux_linkage);

  FieldDesign softer = coarse_design();
  softer.iron.b.back() *= 1.01;
  const TablePlan a = plan_table(coarse_design(), settings.grid, settings.mesh);
  const TablePlan b = plan_table(softer, settings.grid, settings.mesh);
  EXPECT_NE(table_key(*tools_, a.problem, a.positions), table_key(*tools_, b.problem, b.positions));
}

// A cached table whose file was changed is computed again, with one line saying so, and the
// new table takes its place.
TEST_F(FieldSolver, ADamagedCachedTableIsComputedAgain) {
  const TemporaryFolder cache;
  const FieldSettings settings = coarse_settings(cache.path());
  const FieldOutcome first = field_table_for(coarse_design(), settings);
  ASSERT_TRUE(first.build.table) << first.build.error;
  EXPECT_TRUE(first.notices.empty());
  for (const auto& entry : std::filesystem::directory_iterator(cache.path())) {
    if (entry.path().extension() != ".csv") continue;
    std::string text = read_text_file(entry.path());
    const std::size_t row = text.find('\n', text.find("position_mm")) + 1;
    text.insert(text.find(',', text.find(',', row) + 1) + 1, "-");
    write_text_file(entry.path(), text);
  }

  const FieldOutcome second = field_table_for(coarse_design(), settings);
  ASSERT_TRUE(second.build.table) << second.build.error;
  EXPECT_FALSE(second.from_cache);
  ASSERT_EQ(second.notices.size(), 1u);
  EXPECT_NE(second.notices[0].find("fails its checksum"), std::string::npos) << second.notices[0];
  EXPECT_EQ(second.build.table->force, first.build.table->force);

  const FieldOutcome third = field_table_for(coarse_design(), settings);
  EXPECT_TRUE(third.from_cache);
  EXPECT_TRUE(third.notices.empty());
}

// Every run computes its table when the cache cannot be written; that is said once.
TEST_F(FieldSolver, ACacheThatCannotBeWrittenIsSaidOnce) {
  const TemporaryFolder folder;
  write_text_file(folder.path() / "a-file", "not a folder\n");
  const FieldSettings settings = coarse_settings(folder.path() / "a-file" / "cache");
  const FieldOutcome first = field_table_for(coarse_design(), settings);
  ASSERT_TRUE(first.build.table) << first.build.error;
  ASSERT_EQ(first.notices.size(), 1u);
  EXPECT_NE(first.notices[0].find("cannot be kept"), std::string::npos) << first.notices[0];
  const FieldOutcome second = field_table_for(coarse_design(), settings);
  ASSERT_TRUE(second.build.table) << second.build.error;
  EXPECT_FALSE(second.from_cache);
  EXPECT_TRUE(second.notices.empty());
}

// Newton iterations that cannot reach their tolerance end the position at its first current,
// and the error names the solver's log, kept after the work folder has gone.
TEST_F(FieldSolver, AFailedSolveKeepsItsLogAndEndsEarly) {
  FieldProblem problem = default_iron_problem({50, 100, 150, 200});
  problem.mesh.scale = 2;
  problem.mesh.newton_tolerance = 1e-30;
  const TemporaryFolder logs;
  const BuildResult result =
      build_table(*tools_, problem, {-0.01}, BuildOptions{1, {}, {}, logs.path()});
  ASSERT_FALSE(result.table);
  EXPECT_NE(result.error.find("did not converge at -10 mm"), std::string::npos) << result.error;
  const std::size_t see = result.error.find("; see ");
  ASSERT_NE(see, std::string::npos) << result.error;
  const std::string log = read_text_file(result.error.substr(see + 6));
  EXPECT_NE(log.find("did NOT converge"), std::string::npos);
  // Stopped soon after the first current: the last one's step never began.
  EXPECT_EQ(log.find("TimeStep 4,"), std::string::npos) << log;
}

// The progress counts each solve (a position at one current), not each position.
TEST_F(FieldSolver, ProgressCountsSolves) {
  const FieldProblem problem = default_iron_problem({50, 100, 150});
  std::vector<std::size_t> told;
  std::size_t total = 0;
  const BuildResult result = build_table(*tools_, problem, {-0.02, -0.01},
                                         BuildOptions{1,
                                                      [&](std::size_t done, std::size_t all) {
                                                        told.push_back(done);
                                                        total = all;
                                                      },
                                                      {},
                                                      {}});
  ASSERT_TRUE(result.table) << result.error;
  EXPECT_EQ(total, 6u);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), 6u);
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
}

TEST_F(FieldSolver, ACancelledBuildGivesNoTable) {
  const BuildResult result = build_table(*tools_, default_iron_problem({50}), {-0.01, 0, 0.01},
                                         BuildOptions{2, {}, [] { return true; }, {}});
  EXPECT_TRUE(result.cancelled);
  EXPECT_FALSE(result.table);
}

}  // namespace
}  // namespace tarvik
