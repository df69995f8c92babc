#include "sweep/optimiser.h"

#include <nlopt.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "core/number_text.h"
#include "sim/ratings.h"

namespace tarvik {
namespace {

// `k` steps, divided by the steps per unit where they are whole (a step of 0.1 gives 247.3,
// not 247.30000000000001), else multiplied.
double on_step(double k, double step) {
  const double per_unit = 1 / step;
  return step < 1 && per_unit == std::round(per_unit) ? k / per_unit : k * step;
}

// The nearest multiple of a stepped range's step to `value`, inside its bounds.
double snapped(const VaryRange& range, double value) {
  const VaryRange bounds = stepped_bounds(range);
  const double k = std::round(value / range.step);
  return std::clamp(on_step(k, range.step), bounds.low, bounds.high);
}

// A search point within [0, 1] per key, and its design.
Design design_at(const std::vector<VaryRange>& vary, const double* x) {
  Design point;
  for (std::size_t i = 0; i < vary.size(); ++i) {
    const VaryRange range = stepped_bounds(vary[i]);
    const double share = std::clamp(x[i], 0.0, 1.0);
    const double value = share >= 1 ? range.high : range.low + (range.high - range.low) * share;
    point.set(range.key, shortest_text(range.step > 0 ? snapped(vary[i], value) : value));
  }
  return point;
}

// What the local search minimises: the objective, negated to maximise; none is worse than all.
double minimised(const Objective& objective, const Quantities& quantities) {
  const double value = value_of(quantities, objective.quantity);
  // NaN compares false with everything, so it is replaced by the largest finite number, which lets
  // a point with an ordinary value win.
  if (std::isnan(value)) return std::numeric_limits<double>::max();
  return objective.maximise ? -value : value;
}

struct Search {
  Search(const OptimiseProblem& searched, const EvaluatePoints& evaluator,
         const OptimiseProgress& told)
      : problem(searched), evaluate(evaluator), progress(told) {}

  const OptimiseProblem& problem;
  const EvaluatePoints& evaluate;
  const OptimiseProgress& progress;
  OptimiseResult best;
  double best_violation = std::numeric_limits<double>::infinity();
  bool any = false;

  void consider(const Design& point, const Quantities& quantities) {
    ++best.evaluations;
    const double violation = limit_violation(problem.limits, quantities);
    const bool better = !any || (violation == 0 && best_violation == 0
                                     ? minimised(problem.objective, quantities) <
                                           minimised(problem.objective, best.quantities)
                                     : violation < best_violation);
    if (better) {
      any = true;
      best_violation = violation;
      best.point = point;
      best.quantities = quantities;
      best.feasible = violation == 0;
      best.found_at = best.evaluations;
    }
    if (progress) progress(point, quantities, best);
  }

  // The last point the local search asked for, evaluated once for the objective and the
  // constraints alike; and every design it evaluated, since a stepped key gives one design
  // for a whole stretch of its points.
  std::vector<double> last_x;
  Quantities last_quantities;
  std::map<std::map<std::string, std::string, std::less<>>, Quantities> seen;

  // An evaluation that throws stops the search; the exception is thrown again once the
  // search has returned, never through its C code.
  nlopt_opt opt = nullptr;
  std::exception_ptr failure;

  const Quantities& at(unsigned n, const double* x) {
    if (last_x.size() != n || !std::equal(last_x.begin(), last_x.end(), x)) {
      last_x.assign(x, x + n);
      const Design point = design_at(problem.vary, x);
      if (const auto found = seen.find(point.values); found != seen.end()) {
        last_quantities = found->second;
        return last_quantities;
      }
      try {
        last_quantities = evaluate({point}).front();
      } catch (...) {
        failure = std::current_exception();
        last_quantities = no_quantities();
        nlopt_force_stop(opt);
        return last_quantities;
      }
      seen.emplace(point.values, last_quantities);
      consider(point, last_quantities);
    }
    return last_quantities;
  }
};

struct ConstraintContext {
  Search* search;
  std::size_t limit;
};

double objective_function(unsigned n, const double* x, double*, void* data) {
  Search& search = *static_cast<Search*>(data);
  return minimised(search.problem.objective, search.at(n, x));
}

double constraint_function(unsigned n, const double* x, double*, void* data) {
  const auto& context = *static_cast<ConstraintContext*>(data);
  const Quantities& quantities = context.search->at(n, x);
  // NLopt takes a result of 0 or less as kept. A limit of at most 200 gives 30 at 230 and 0 at
  // 180.
  return limit_violation({context.search->problem.limits[context.limit]}, quantities);
}

// The values a range takes from its low bound to its high one: a stepped range as many as it
// holds, where that is fewer than `count`.
int grid_count(const VaryRange& range, int count) {
  if (range.step <= 0) return count;
  const VaryRange bounds = stepped_bounds(range);
  const double values = std::round((bounds.high - bounds.low) / range.step) + 1;
  return values < count ? static_cast<int>(values) : count;
}

// A stepped key's grid values are spaced a step or more apart, so that snapping them to the
// step gives each a value of its own.
void global_stage(Search& search) {
  const int count = grid_points_per_key(search.problem.vary.size());
  std::vector<SweepAxis> axes;
  for (const VaryRange& range : search.problem.vary) {
    const VaryRange bounds = stepped_bounds(range);
    axes.push_back({range.key, bounds.low, bounds.high, grid_count(range, count), false});
  }
  std::vector<Design> points = sweep_points(axes);
  for (Design& point : points) {
    for (const VaryRange& range : search.problem.vary) {
      if (range.step <= 0) continue;
      point.set(range.key, shortest_text(snapped(range, leading_number(*point.value(range.key)))));
    }
  }
  const std::vector<Quantities> answers = search.evaluate(points);
  for (std::size_t i = 0; i < points.size(); ++i) search.consider(points[i], answers[i]);
  // With a stepped key the local search starts on a grid design and keeps meeting others; each
  // is evaluated once. Without one its first point is the grid's best as its shares give it
  // back, evaluated again, so that the counts of evaluations stay what they always were.
  const bool stepped = std::ranges::any_of(search.problem.vary,
                                           [](const VaryRange& range) { return range.step > 0; });
  if (stepped) {
    for (std::size_t i = 0; i < points.size(); ++i)
      search.seen.emplace(points[i].values, answers[i]);
  }
}

// The best point's shares within the bounds, where the local search starts.
std::vector<double> start_of(const Search& search) {
  std::vector<double> x;
  for (const VaryRange& searched : search.problem.vary) {
    const VaryRange range = stepped_bounds(searched);
    const double value = leading_number(*search.best.point.value(range.key));
    x.push_back(range.high > range.low ? (value - range.low) / (range.high - range.low) : 0.0);
  }
  return x;
}

void local_stage(Search& search) {
  const auto n = static_cast<unsigned>(search.problem.vary.size());
  const std::unique_ptr<nlopt_opt_s, decltype(&nlopt_destroy)> opt(nlopt_create(NLOPT_LN_COBYLA, n),
                                                                   nlopt_destroy);
  const std::vector<double> lower(n, 0.0);
  const std::vector<double> upper(n, 1.0);
  nlopt_set_lower_bounds(opt.get(), lower.data());
  nlopt_set_upper_bounds(opt.get(), upper.data());
  nlopt_set_min_objective(opt.get(), objective_function, &search);
  std::vector<ConstraintContext> contexts;
  for (std::size_t i = 0; i < search.problem.limits.size(); ++i) contexts.push_back({&search, i});
  for (ConstraintContext& context : contexts) {
    nlopt_add_inequality_constraint(opt.get(), constraint_function, &context, 0.0);
  }
  // Half a grid cell as the first step, and at least a key's own step; the search ends on a
  // step of a millionth of the range.
  const int count = grid_points_per_key(n);
  std::vector<double> step(n, 0.5 / std::max(count - 1, 1));
  for (std::size_t i = 0; i < n; ++i) {
    const VaryRange range = stepped_bounds(search.problem.vary[i]);
    if (range.step > 0 && range.high > range.low) {
      step[i] = std::max(step[i], range.step / (range.high - range.low));
    }
  }
  nlopt_set_initial_step(opt.get(), step.data());
  nlopt_set_xtol_abs1(opt.get(), 1e-6);
  nlopt_set_maxeval(opt.get(), static_cast<int>(local_evaluations_at_most(n)));
  std::vector<double> x = start_of(search);
  double value = 0;
  search.opt = opt.get();
  nlopt_optimize(opt.get(), x.data(), &value);
  if (search.failure) std::rethrow_exception(search.failure);
}

}  // namespace

Quantity quantity_named(std::string_view name) {
  const std::optional<Quantity> quantity = find_quantity(name);
  if (!quantity) throw RangeError("unknown quantity '" + std::string(name) + "'");
  return *quantity;
}

Objective parse_objective(std::string_view text) {
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos) throw RangeError("expected NAME:max or NAME:min");
  const std::string_view direction = text.substr(colon + 1);
  if (direction != "max" && direction != "min") throw RangeError("expected NAME:max or NAME:min");
  return {quantity_named(text.substr(0, colon)), direction == "max"};
}

Limit make_limit(Quantity quantity, bool at_most, std::string_view value) {
  if (value == design_keys::kSwitchRating || value == design_keys::kBankRating) {
    return {quantity, at_most, 0, std::string(value)};
  }
  const std::optional<double> number = exact_number(value);
  if (!number) throw RangeError("'" + std::string(value) + "' is neither a number nor a rating");
  return {quantity, at_most, *number, ""};
}

Limit parse_limit(std::string_view text) {
  for (const auto& [sign, at_most] : {std::pair{"<=", true}, std::pair{">=", false}}) {
    const auto at = text.find(sign);
    if (at == std::string_view::npos) continue;
    return make_limit(quantity_named(text.substr(0, at)), at_most, text.substr(at + 2));
  }
  throw RangeError("expected NAME<=VALUE or NAME>=VALUE");
}

std::vector<Limit> with_ratings(std::vector<Limit> limits, const Design& design) {
  for (Limit& limit : limits) {
    if (limit.rating.empty()) continue;
    const std::string* text = design.value(limit.rating);
    const std::optional<double> rating = text ? rating_value(*text) : std::nullopt;
    if (!rating) {
      throw RangeError("the limit takes '" + limit.rating + "', which is empty: set --" +
                       limit.rating + " first");
    }
    limit.value = std::fabs(*rating);
  }
  return limits;
}

namespace {

bool bounds_magnitude(Quantity quantity) {
  return quantity == Quantity::peak_current || quantity == Quantity::peak_switch_voltage;
}

}  // namespace

double limit_violation(const std::vector<Limit>& limits, const Quantities& quantities) {
  double violation = 0;
  for (const Limit& limit : limits) {
    const double signed_value = value_of(quantities, limit.quantity);
    const double value = bounds_magnitude(limit.quantity) ? std::fabs(signed_value) : signed_value;
    if (std::isnan(value)) return std::numeric_limits<double>::max();
    violation += std::max(0.0, limit.at_most ? value - limit.value : limit.value - value);
  }
  return violation;
}

VaryRange stepped_bounds(const VaryRange& range) {
  if (range.step <= 0) return range;
  // A bound a rounding error off a multiple is taken as that multiple.
  constexpr double kSlack = 1e-9;
  VaryRange bounds = range;
  bounds.low = on_step(std::ceil(range.low / range.step - kSlack), range.step);
  bounds.high = on_step(std::floor(range.high / range.step + kSlack), range.step);
  return bounds;
}

// Keeps the whole grid small as keys are added: 100, 100, 125, 81, 243 and 729 points for one to
// six keys.
int grid_points_per_key(std::size_t keys) {
  if (keys <= 1) return 100;
  if (keys == 2) return 10;
  return keys == 3 ? 5 : 3;
}

std::size_t grid_points(std::size_t keys) {
  return static_cast<std::size_t>(std::pow(grid_points_per_key(keys), keys));
}

// Passed to NLopt as its evaluation cap: 180 for two keys, 420 for six.
std::size_t local_evaluations_at_most(std::size_t keys) {
  return 60 * keys + 60;
}

OptimiseResult optimise(const OptimiseProblem& problem, const EvaluatePoints& evaluate,
                        const OptimiseProgress& progress) {
  Search search(problem, evaluate, progress);
  global_stage(search);
  local_stage(search);
  return search.best;
}

}  // namespace tarvik
