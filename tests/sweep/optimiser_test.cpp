// The search on closed-form objectives: the grid and the local stage find the known best
// design, keep the limits, and never return worse than the grid's best point.

#include "sweep/optimiser.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"

namespace tarvik {
namespace {

// A stand-in for the program: exit-speed = 10 - (turns - 333.3)^2 / 1000 - (voltage - 250)^2
// / 100, peak-current = voltage; 250 V where the point leaves the voltage as it is.
Quantities closed_form(const Design& point) {
  const double turns = leading_number(*point.value("turns"));
  const std::string* voltage_text = point.value("voltage");
  const double voltage = voltage_text ? leading_number(*voltage_text) : 250;
  Quantities q(quantity_table().size(), 0.0);
  q[static_cast<std::size_t>(Quantity::exit_speed)] =
      10 - std::pow(turns - 333.3, 2) / 1000 - std::pow(voltage - 250, 2) / 100;
  q[static_cast<std::size_t>(Quantity::peak_current)] = voltage;
  return q;
}

// The batch form that the search calls: the answers come back one for one and in the order of the
// points, since only the position ties an answer to its design.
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

// The tolerances follow the slopes of the objective. One turn off the peak costs 0.001 and a tenth
// of a volt costs 0.0001, so the turns are pinned down less tightly than the voltage.
TEST_P(OptimiserCases, FindsTheBestDesignWithinTheLimits) {
  const SearchCase& row = GetParam();
  const OptimiseProblem problem{
      {Quantity::exit_speed, true}, {{"turns", 100, 600}, {"voltage", 100, 400}}, row.limits};
  const OptimiseResult result = optimise(problem, evaluate);
  ASSERT_TRUE(result.feasible);
  EXPECT_NEAR(leading_number(*result.point.value("turns")), row.turns, 1.0);
  EXPECT_NEAR(leading_number(*result.point.value("voltage")), row.voltage, 0.1);
  // The quantities are computed again from the returned design's texts, so this also fails when
  // the texts themselves, perhaps by rounding, fall just outside a limit.
  EXPECT_EQ(limit_violation(row.limits, closed_form(result.point)), 0);

  // Never worse than the best point of the 10 x 10 grid that keeps the limits.
  std::vector<SweepAxis> grid = {{"turns", 100, 600, 10, false}, {"voltage", 100, 400, 10, false}};
  // Ten points from 100 to 400 volts lie 300 / 9 = 33.3 apart, so without a limit the nearest to
  // 250 are 233.3 and 266.7, each costing about 2.78. The local stage has that much to gain over
  // the grid.
  double grid_best = -INFINITY;
  for (const Design& point : sweep_points(grid)) {
    const Quantities q = closed_form(point);
    // Points that break a limit are left out, since an unconstrained grid point can score higher
    // than the best design allowed: with the cap of 200, the point at 233.3 volts would beat the
    // right answer.
    if (limit_violation(row.limits, q) == 0) {
      grid_best = std::max(grid_best, q[static_cast<std::size_t>(Quantity::exit_speed)]);
    }
  }
  EXPECT_GE(result.quantities[static_cast<std::size_t>(Quantity::exit_speed)], grid_best);
}

// The objective rises towards 250 volts from both sides, so a limit that excludes 250 puts the
// best design on the limit itself: 200 under the cap and 300 over the floor. The best turns stay
// at 333.3 because the two terms are independent.
INSTANTIATE_TEST_SUITE_P(
    Rows, OptimiserCases,
    testing::Values(SearchCase{"free", {}, 333.3, 250},
                    SearchCase{"capped", {{Quantity::peak_current, true, 200}}, 333.3, 200},
                    SearchCase{"floored", {{Quantity::peak_current, false, 300}}, 333.3, 300}),
    [](const auto& row) { return std::string(row.param.name); });

// The voltage cannot go below 100, so a cap of 50 on the peak current is out of reach for every
// design. The smallest excess is 50, at 100 volts whatever the turns, which is why only the
// voltage is checked.
TEST(Optimiser, ReportsTheLeastBrokenDesignWhenNoneKeepsTheLimits) {
  const OptimiseProblem problem{{Quantity::exit_speed, true},
                                {{"turns", 100, 600}, {"voltage", 100, 400}},
                                {{Quantity::peak_current, true, 50}}};
  const OptimiseResult result = optimise(problem, evaluate);
  EXPECT_FALSE(result.feasible);
  EXPECT_NEAR(leading_number(*result.point.value("voltage")), 100, 1e-9);
}

// The progress tells every evaluated point once, in order, with its own quantities and a best
// that never gets worse, and ends on the result returned.
TEST(Optimiser, TellsEachEvaluationAndTheBestSoFar) {
  const OptimiseProblem problem{{Quantity::exit_speed, true},
                                {{"turns", 100, 600}, {"voltage", 100, 400}},
                                {{Quantity::peak_current, true, 200}}};
  int told = 0;
  double best_so_far = -INFINITY;
  bool own_quantities = true;
  bool never_worse = true;
  OptimiseResult last;
  Design found;
  const OptimiseResult result = optimise(
      problem, evaluate,
      [&](const Design& point, const Quantities& quantities, const OptimiseResult& best) {
        ++told;
        own_quantities = own_quantities && quantities == closed_form(point);
        if (best.feasible) {
          const double value = best.quantities[static_cast<std::size_t>(Quantity::exit_speed)];
          never_worse = never_worse && value >= best_so_far;
          best_so_far = value;
        }
        if (told == best.found_at) found = point;
        last = best;
      });
  EXPECT_EQ(told, result.evaluations);
  EXPECT_TRUE(own_quantities);
  EXPECT_TRUE(never_worse);
  EXPECT_EQ(last.point.values, result.point.values);
  EXPECT_EQ(last.quantities, result.quantities);
  // The evaluation named as the best's is the one that gave it.
  EXPECT_EQ(found.values, result.point.values);
}

// The designs a search with stepped keys evaluates: each on the keys' steps, none twice.
struct SteppedSearch {
  std::vector<Design> evaluated;
  OptimiseResult result;

  explicit SteppedSearch(const OptimiseProblem& problem) {
    result = optimise(problem, evaluate,
                      [&](const Design& point, const Quantities&, const OptimiseResult&) {
                        evaluated.push_back(point);
                      });
  }

  bool none_twice() const {
    for (auto point = evaluated.begin(); point != evaluated.end(); ++point) {
      for (auto earlier = evaluated.begin(); earlier != point; ++earlier) {
        if (earlier->values == point->values) return false;
      }
    }
    return true;
  }
};

double number_of(const Design& point, const char* key) {
  return leading_number(*point.value(key));
}

TEST(Optimiser, VariesAWholeNumberKeyOverWholeNumbersOnly) {
  const OptimiseProblem problem{{Quantity::exit_speed, true},
                                {{"turns", 100.5, 600, 1}, {"voltage", 100, 400, 0.1}},
                                {{Quantity::peak_current, true, 200}}};
  const SteppedSearch search(problem);
  ASSERT_TRUE(search.result.feasible);
  EXPECT_NEAR(number_of(search.result.point, "turns"), 333.3, 1.5);
  EXPECT_NEAR(number_of(search.result.point, "voltage"), 200, 0.5);
  EXPECT_TRUE(search.none_twice());
  for (const Design& point : search.evaluated) {
    const double turns = number_of(point, "turns");
    const double voltage = number_of(point, "voltage");
    EXPECT_EQ(turns, std::round(turns)) << *point.value("turns");
    EXPECT_GE(turns, 101);
    EXPECT_LE(turns, 600);
    // The text is the tenth's own, with no binary tail.
    EXPECT_EQ(*point.value("voltage"), shortest_text(std::round(voltage * 10) / 10));
  }
}

// Six whole numbers between the bounds: the grid holds each of them once, though the grid
// has a hundred points per key.
TEST(Optimiser, GridsANarrowWholeNumberRangeOnceEach) {
  const OptimiseProblem problem{{Quantity::exit_speed, true}, {{"turns", 199.5, 205.2, 1}}, {}};
  const SteppedSearch search(problem);
  ASSERT_GE(search.evaluated.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(*search.evaluated[i].value("turns"), std::to_string(200 + i));
  }
  EXPECT_TRUE(search.none_twice());
  EXPECT_EQ(*search.result.point.value("turns"), "205");
}

struct BoundsCase {
  VaryRange range;
  double low, high;
};

class SteppedBounds : public testing::TestWithParam<BoundsCase> {};

TEST_P(SteppedBounds, MoveInwardOntoTheStep) {
  const VaryRange bounds = stepped_bounds(GetParam().range);
  EXPECT_EQ(bounds.low, GetParam().low);
  EXPECT_EQ(bounds.high, GetParam().high);
}

INSTANTIATE_TEST_SUITE_P(Rows, SteppedBounds,
                         testing::Values(BoundsCase{{"turns", 160, 480, 1}, 160, 480},
                                         BoundsCase{{"turns", -2.5, 2.5, 1}, -2, 2},
                                         BoundsCase{{"turns", 2.2, 2.8, 1}, 3, 2},
                                         BoundsCase{{"voltage", 0.95, 3.05, 0.1}, 1, 3},
                                         BoundsCase{{"voltage", 0.3, 0.7, 0.1}, 0.3, 0.7},
                                         BoundsCase{{"voltage", 0.95, 3.05, 0}, 0.95, 3.05}));

// The quantity, direction and value are read only for accepted rows; refused rows fill them with
// placeholders.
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

// An objective is a quantity's name, a colon and max or min. The direction has no default, so the
// name alone is refused, as are an unknown direction and an unknown name.
TEST(Objective, ParsedOrRefused) {
  EXPECT_EQ(parse_objective("exit-speed:max").quantity, Quantity::exit_speed);
  EXPECT_FALSE(parse_objective("conduction-losses:min").maximise);
  EXPECT_THROW(parse_objective("exit-speed"), RangeError);
  EXPECT_THROW(parse_objective("exit-speed:most"), RangeError);
  EXPECT_THROW(parse_objective("speed:max"), RangeError);
}

}  // namespace
}  // namespace tarvik
