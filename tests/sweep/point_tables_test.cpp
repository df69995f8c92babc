// A sweep with the field solver: every point runs with the table of its own coil, each
// distinct table made once, the caller asked before any is computed. The tables come from a
// source of the test's own, a made-up field that depends on the coil, so no solver is needed;
// each point's quantities are checked against the same point run alone with its own table.

#include "sweep/point_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "session/design_application.h"
#include "sweep/optimiser.h"
#include "sweep/sweep_axis.h"

namespace tarvik {
namespace {

// A field pulling the projectile to the centre, stronger for a longer, fuller coil, and a flux
// linkage of the coil's own: enough for every coil to run differently with its table than
// with the analytic model.
FieldTable made_up_table(const FieldTableState::Request& request) {
  const TablePlan plan = plan_table(request.design, request.settings.grid, request.settings.mesh);
  const FieldCoil& coil = plan.problem.coil;
  FieldTable table;
  table.positions = plan.positions;
  table.currents = plan.problem.currents;
  const double strength = 2e-7 * coil.turns * coil.turns / coil.winding_length;
  for (const double x : table.positions) {
    for (const double current : table.currents) {
      table.force.push_back(-strength * current * current * x /
                            (x * x + coil.winding_length * coil.winding_length));
      table.flux_linkage.push_back(1.3e-6 * coil.turns * coil.outer_radius * 100 * current);
    }
  }
  return table;
}

FieldOutcome made_up_outcome(const FieldTableState::Request& request) {
  FieldOutcome outcome;
  outcome.build.table = made_up_table(request);
  return outcome;
}

class PointTables : public ::testing::Test {
 protected:
  void SetUp() override {
    base_.start();
    Design design;
    design.set("projectile", "on");
    design.set("model", "field-solver");
    apply_design(base_, design);
    options_.source.cached = [this](const FieldTableState::Request& request) {
      ++looked_up_;
      return cached_ ? made_up_outcome(request) : FieldOutcome{};
    };
    options_.source.computed = [this](const FieldTableState::Request& request) {
      ++computed_;
      return made_up_outcome(request);
    };
    options_.go_on = [this](const TablesToCompute& tables) {
      asked_.push_back(tables);
      return go_on_;
    };
  }

  std::vector<Design> points(const char* axis) const {
    return sweep_points({parse_sweep_axis(axis)});
  }

  // The point run alone, with the table of its own design and nothing else. A table can move
  // the peak current and with it the currents of the table wanted: a few rounds at most.
  Quantities alone(const Design& point) const {
    DesignSession session = base_;
    apply_design(session, point);
    for (int round = 0; round < 3 && session.missing_field_table(); ++round) {
      const FieldTableState::Request wanted = *session.missing_field_table();
      session.field_table().adopt(wanted, made_up_outcome(wanted));
      session.draw_graph();
    }
    EXPECT_FALSE(session.missing_field_table());
    return session_quantities(session);
  }

  DesignSession base_;
  PointTableOptions options_;
  bool cached_ = false;
  bool go_on_ = true;
  int looked_up_ = 0;
  int computed_ = 0;
  std::vector<TablesToCompute> asked_;
};

TEST_F(PointTables, EveryPointRunsWithItsOwnCoilsTable) {
  const std::vector<Design> turns = points("turns=300:340:3");
  const PointTablesRun run =
      run_with_field_tables(SessionPoints(base_, 2), designs_of(turns), options_);
  EXPECT_EQ(run.failure, "");
  ASSERT_EQ(run.values.size(), 3u);
  const Quantities analytic = SessionPoints(base_, 1).evaluate({turns[1]}).front();
  for (std::size_t i = 0; i < turns.size(); ++i) {
    EXPECT_EQ(run.values[i], alone(turns[i])) << *turns[i].value("turns");
  }
  ASSERT_FALSE(run.values[1].empty());
  EXPECT_NE(value_of(run.values[1], Quantity::exit_speed),
            value_of(analytic, Quantity::exit_speed));
  EXPECT_EQ(computed_, 3);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].count, 3u);
  EXPECT_GT(asked_[0].seconds, 0);
  // A chosen point runs again as it ran, with its table.
  EXPECT_EQ(session_quantities(run.runs->run(turns[2])), run.values[2]);
}

// The projectile's mass changes no table: one serves every point.
TEST_F(PointTables, PointsOfOneCoilShareOneTable) {
  const std::vector<Design> masses = points("proj-mass-g=4:8:3");
  const PointTablesRun run =
      run_with_field_tables(SessionPoints(base_, 3), designs_of(masses), options_);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(computed_, 1);
  for (std::size_t i = 0; i < masses.size(); ++i) EXPECT_EQ(run.values[i], alone(masses[i]));
}

TEST_F(PointTables, TablesInTheCacheAreNotComputedOrAsked) {
  cached_ = true;
  const std::vector<Design> turns = points("turns=300:340:3");
  const PointTablesRun run =
      run_with_field_tables(SessionPoints(base_, 2), designs_of(turns), options_);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(computed_, 0);
  EXPECT_EQ(looked_up_, 3);
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(run.values[0], alone(turns[0]));
}

// Declined, the points that want a table have no result; none is shown with the analytic
// model instead.
TEST_F(PointTables, DeclinedTablesLeaveThosePointsWithoutResult) {
  go_on_ = false;
  const PointTablesRun run = run_with_field_tables(SessionPoints(base_, 2),
                                                   designs_of(points("turns=300:340:3")), options_);
  EXPECT_NE(run.failure, "");
  EXPECT_EQ(computed_, 0);
  for (const Quantities& values : run.values) EXPECT_TRUE(values.empty());
}

TEST_F(PointTables, AFailedTableIsTheRunsFailure) {
  options_.source.computed = [](const FieldTableState::Request&) {
    FieldOutcome outcome;
    outcome.build.error = "GetDP failed";
    return outcome;
  };
  const PointTablesRun run = run_with_field_tables(SessionPoints(base_, 2),
                                                   designs_of(points("turns=300:340:3")), options_);
  EXPECT_EQ(run.failure, "GetDP failed");
  for (const Quantities& values : run.values) EXPECT_TRUE(values.empty());
}

// With an analytic model nothing is looked up.
TEST_F(PointTables, AnAnalyticModelWantsNoTable) {
  Design polynomial;
  polynomial.set("model", "polynomial");
  apply_design(base_, polynomial);
  const std::vector<Design> turns = points("turns=300:340:3");
  const PointTablesRun run =
      run_with_field_tables(SessionPoints(base_, 2), designs_of(turns), options_);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(looked_up_, 0);
  EXPECT_EQ(run.values, SessionPoints(base_, 2).evaluate(turns));
}

// The optimiser's evaluations: every design it meets runs with its own coil's table, each
// table made once however often the search comes back to its coil.
class OptimiserTables : public PointTables {
 protected:
  struct Evaluated {
    Design point;
    Quantities quantities;
  };

  OptimiseResult search(std::vector<Evaluated>& evaluated) {
    TableEvaluations evaluations(SessionPoints(base_, 2), options_);
    const OptimiseProblem problem{{Quantity::exit_speed, true}, {{"turns", 300, 340, 1}}, {}};
    return optimise(
        problem,
        [&evaluations](const std::vector<Design>& designs) { return evaluations(designs); },
        [&evaluated](const Design& point, const Quantities& quantities, const OptimiseResult&) {
          evaluated.push_back({point, quantities});
        });
  }
};

TEST_F(OptimiserTables, EveryDesignRunsWithItsOwnCoilsTable) {
  std::vector<Evaluated> evaluated;
  const OptimiseResult best = search(evaluated);
  ASSERT_FALSE(evaluated.empty());
  std::vector<std::string> coils;
  // A design whose table moved its peak current ran in two rounds, the second on a base that
  // already held the first round's table: the same run to the last few bits.
  for (const Evaluated& design : evaluated) {
    const Quantities own = alone(design.point);
    ASSERT_EQ(design.quantities.size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
      EXPECT_NEAR(design.quantities[i], own[i], 1e-9 * std::fabs(own[i]))
          << *design.point.value("turns") << " " << quantity_table()[i].name;
    }
    coils.push_back(*design.point.value("turns"));
  }
  std::ranges::sort(coils);
  const auto [repeated, end] = std::ranges::unique(coils);
  coils.erase(repeated, end);
  EXPECT_EQ(computed_, static_cast<int>(coils.size()));
  EXPECT_NE(value_of(best.quantities, Quantity::exit_speed),
            value_of(SessionPoints(base_, 1).evaluate({best.point}).front(), Quantity::exit_speed));
}

// Declined, no design with a coil of its own has a result, and none is given the analytic
// model's.
TEST_F(OptimiserTables, DeclinedTablesLeaveTheDesignsWithoutResult) {
  go_on_ = false;
  std::vector<Evaluated> evaluated;
  search(evaluated);
  EXPECT_EQ(computed_, 0);
  ASSERT_FALSE(evaluated.empty());
  for (const Evaluated& design : evaluated) {
    EXPECT_TRUE(std::isnan(value_of(design.quantities, Quantity::exit_speed)));
  }
}

TEST_F(OptimiserTables, AFailedTableStopsTheSearch) {
  options_.source.computed = [](const FieldTableState::Request&) {
    FieldOutcome outcome;
    outcome.build.error = "GetDP failed";
    return outcome;
  };
  std::vector<Evaluated> evaluated;
  EXPECT_THROW(search(evaluated), FieldTableFailure);
}

// What the optimiser tells before it starts: only with the field solver chosen.
TEST_F(PointTables, ATableIsEstimatedOnlyWithTheFieldSolver) {
  const std::optional<double> seconds = one_table_seconds(base_);
  ASSERT_TRUE(seconds);
  EXPECT_GT(*seconds, 0);
  Design polynomial;
  polynomial.set("model", "polynomial");
  apply_design(base_, polynomial);
  EXPECT_FALSE(one_table_seconds(base_));
}

struct EstimateRow {
  TablesToCompute tables;
  const char* text;
};

class EstimateText : public ::testing::TestWithParam<EstimateRow> {};

TEST_P(EstimateText, CountAndRoundedTime) {
  EXPECT_EQ(tables_to_compute_text(GetParam().tables), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EstimateText,
    ::testing::Values(EstimateRow{{1, 12.2}, "1 field table to compute, about 13 s"},
                      EstimateRow{{3, 119.5}, "3 field tables to compute, about 2 min"},
                      EstimateRow{{3, 119}, "3 field tables to compute, about 119 s"},
                      EstimateRow{{20, 600}, "20 field tables to compute, about 10 min"}));

TEST(TablePerCoilText, SaysAboutHowLongOneTakes) {
  EXPECT_EQ(table_per_coil_text(12.2),
            "Each design with a new coil needs a field table, about 13 s each");
}

}  // namespace
}  // namespace tarvik
