// The search on closed-form objectives: the grid and the local stage find the known best
// design, keep the limits, and never return worse than the grid's best point.

#include "sweep/optimiser.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"

namespace tarvik {
namespace {

// A stand-in for the program: exit-speed = 10 - (turns - 333.3)^2 / 1000 - (voltage - 250)^2
// / 100, peak-current = voltage.
Quantities closed_form(const Design& point) {
  const double turns = leading_number(*point.value("turns"));
  const double voltage = leading_number(*point.value("voltage"));
  Quantities q(quantity_table().size(), 0.0);
  q[static_cast<std::size_t>(Quantity::exit_speed)] =
      10 - std::pow(turns - 333.3, 2) / 1000 - std::pow(voltage - 250, 2) / 100;
  q[static_cast<std::size_t>(Quantity::peak_current)] = voltage;
  return q;
}

std::vector<Quantities> evaluate(const std::vector<Design>& points) {
  std::vector<Quantities> answers;
  for (const Design& point : points) answers.push_back(closed_form(point));
  return answers;
}

struct SearchCase {
  const char* name;
  std::vector<Limit> limits;
  double turns, voltage;  // the best design
};

class OptimiserCases : public testing::TestWithParam<SearchCase> {};

TEST_P(OptimiserCases, FindsTheBestDesignWithinTheLimits) {
  const SearchCase& row = GetParam();
  const OptimiseProblem problem{
      {Quantity::exit_speed, true}, {{"turns", 100, 600}, {"voltage", 100, 400}}, row.limits};
  const OptimiseResult result = optimise(problem, evaluate);
  ASSERT_TRUE(result.feasible);
  EXPECT_NEAR(leading_number(*result.point.value("turns")), row.turns, 1.0);
  EXPECT_NEAR(leading_number(*result.point.value("voltage")), row.voltage, 0.1);
  EXPECT_EQ(limit_violation(row.limits, closed_form(result.point)), 0);

  // Never worse than the best point of the 10 x 10 grid that keeps the limits.
  std::vector<SweepAxis> grid = {{"turns", 100, 600, 10, false}, {"voltage", 100, 400, 10, false}};
  double grid_best = -INFINITY;
  for (const Design& point : sweep_points(grid)) {
    const Quantities q = closed_form(point);
    if (limit_violation(row.limits, q) == 0) {
      grid_best = std::max(grid_best, q[static_cast<std::size_t>(Quantity::exit_speed)]);
    }
  }
  EXPECT_GE(result.quantities[static_cast<std::size_t>(Quantity::exit_speed)], grid_best);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OptimiserCases,
    testing::Values(SearchCase{"free", {}, 333.3, 250},
                    SearchCase{"capped", {{Quantity::peak_current, true, 200}}, 333.3, 200},
                    SearchCase{"floored", {{Quantity::peak_current, false, 300}}, 333.3, 300}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Optimiser, ReportsTheLeastBrokenDesignWhenNoneKeepsTheLimits) {
  const OptimiseProblem problem{{Quantity::exit_speed, true},
                                {{"turns", 100, 600}, {"voltage", 100, 400}},
                                {{Quantity::peak_current, true, 50}}};
  const OptimiseResult result = optimise(problem, evaluate);
  EXPECT_FALSE(result.feasible);
  EXPECT_NEAR(leading_number(*result.point.value("voltage")), 100, 1e-9);
}

// The progress tells every evaluated point once, in order, with its own objective and a best
// that never gets worse, and ends on the result returned.
TEST(Optimiser, TellsEachEvaluationAndTheBestSoFar) {
  const OptimiseProblem problem{{Quantity::exit_speed, true},
                                {{"turns", 100, 600}, {"voltage", 100, 400}},
                                {{Quantity::peak_current, true, 200}}};
  int told = 0;
  double best_so_far = -INFINITY;
  bool own_objectives = true;
  bool never_worse = true;
  OptimiseResult last;
  const OptimiseResult result = optimise(
      problem, evaluate, [&](const Design& point, double objective, const OptimiseResult& best) {
        ++told;
        own_objectives =
            own_objectives &&
            objective == closed_form(point)[static_cast<std::size_t>(Quantity::exit_speed)];
        if (best.feasible) {
          const double value = best.quantities[static_cast<std::size_t>(Quantity::exit_speed)];
          never_worse = never_worse && value >= best_so_far;
          best_so_far = value;
        }
        last = best;
      });
  EXPECT_EQ(told, result.evaluations);
  EXPECT_TRUE(own_objectives);
  EXPECT_TRUE(never_worse);
  EXPECT_EQ(last.point.values, result.point.values);
  EXPECT_EQ(last.quantities, result.quantities);
}

struct LimitCase {
  const char* text;
  bool accepted;
  Quantity quantity;
  bool at_most;
  double value;
};

class LimitCases : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitCases, ParsedOrRefused) {
  const LimitCase& row = GetParam();
  if (!row.accepted) {
    EXPECT_THROW(parse_limit(row.text), RangeError);
    return;
  }
  const Limit limit = parse_limit(row.text);
  EXPECT_EQ(limit.quantity, row.quantity);
  EXPECT_EQ(limit.at_most, row.at_most);
  EXPECT_EQ(limit.value, row.value);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LimitCases,
    testing::Values(LimitCase{"peak-current<=500", true, Quantity::peak_current, true, 500},
                    LimitCase{"efficiency>=2.5", true, Quantity::efficiency, false, 2.5},
                    LimitCase{"peak-current<500", false, {}, false, 0},
                    LimitCase{"current<=500", false, {}, false, 0},
                    LimitCase{"peak-current<=", false, {}, false, 0},
                    LimitCase{"peak-current<=lots", false, {}, false, 0},
                    LimitCase{"peak-current<=turns", false, {}, false, 0}));

// A limit that names a rating takes the rating's magnitude from the design; an empty rating
// is refused.
TEST(Limit, TakesTheValueOfTheRatingItNames) {
  const Limit limit = parse_limit("peak-current<=switch-rating-a");
  EXPECT_EQ(limit.rating, "switch-rating-a");
  Design design;
  design.set("switch-rating-a", "-750");
  const std::vector<Limit> rated = with_ratings({limit}, design);
  EXPECT_EQ(rated.front().value, 750);
  design.set("switch-rating-a", "");
  EXPECT_THROW(with_ratings({limit}, design), RangeError);
  EXPECT_THROW(with_ratings({limit}, Design{}), RangeError);
}

// The peak current and the peak switch voltage are bounded in magnitude, whichever their
// sign; other quantities by their value.
TEST(Limit, BoundsThePeaksInMagnitude) {
  Quantities q = no_quantities();
  q[static_cast<std::size_t>(Quantity::peak_current)] = -600;
  q[static_cast<std::size_t>(Quantity::peak_switch_voltage)] = -350;
  q[static_cast<std::size_t>(Quantity::exit_energy)] = -5;
  EXPECT_EQ(limit_violation({parse_limit("peak-current<=500")}, q), 100);
  EXPECT_EQ(limit_violation({parse_limit("peak-switch-voltage<=400")}, q), 0);
  EXPECT_EQ(limit_violation({parse_limit("exit-energy>=0")}, q), 5);
}

TEST(Objective, ParsedOrRefused) {
  EXPECT_EQ(parse_objective("exit-speed:max").quantity, Quantity::exit_speed);
  EXPECT_FALSE(parse_objective("conduction-losses:min").maximise);
  EXPECT_THROW(parse_objective("exit-speed"), RangeError);
  EXPECT_THROW(parse_objective("exit-speed:most"), RangeError);
  EXPECT_THROW(parse_objective("speed:max"), RangeError);
}

}  // namespace
}  // namespace tarvik
