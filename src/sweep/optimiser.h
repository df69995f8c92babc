#pragma once
// The search for the best design: one quantity made as large or as small as it goes, with
// up to six number fields varied between bounds and any number of limits on quantities.
//
// A grid over the bounds comes first, all of its points evaluated at once (in parallel by
// the caller); from its best point a local derivative-free search (NLopt's COBYLA, which
// takes the limits as inequality constraints) refines the design one point at a time. The
// result is the best point evaluated: among those that keep every limit, the best objective;
// when none does, the one that breaks them least. A quantity that has no value (NaN) is worse
// than any other and breaks any limit on it.
//
// A key with a step (whole numbers: 1) takes only whole multiples of it within its bounds:
// the grid holds each multiple at most once, the local search rounds its point to the
// nearest multiple, and a design it has evaluated is not evaluated again.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/design.h"
#include "sim/quantity.h"
#include "sweep/sweep_axis.h"

namespace tarvik {

struct Objective {
  Quantity quantity = Quantity::exit_speed;
  bool maximise = true;
};

// A limit on the peak current or the peak switch voltage bounds its magnitude, whichever way
// the current flows.
struct Limit {
  Quantity quantity = Quantity::peak_current;
  bool at_most = true;  // NAME<=VALUE; else NAME>=VALUE
  double value = 0;
  std::string rating{};  // the rating key whose value the limit takes (with_ratings); "" for none
};

// The quantity of a name. Throws RangeError.
Quantity quantity_named(std::string_view name);
// "NAME:max" or "NAME:min". Throws RangeError.
Objective parse_objective(std::string_view text);
// A limit of `quantity` at the value a text gives: a number, or a rating key
// (switch-rating-a, bank-rating-v) whose value with_ratings fills in. Throws RangeError.
Limit make_limit(Quantity quantity, bool at_most, std::string_view value);
// "NAME<=VALUE" or "NAME>=VALUE", VALUE as make_limit takes it. Throws RangeError.
Limit parse_limit(std::string_view text);
// The limits, each that names a rating given that rating's magnitude in `design`. Throws
// RangeError for a rating that is empty.
std::vector<Limit> with_ratings(std::vector<Limit> limits, const Design& design);

inline constexpr std::size_t kMostVaried = 6;

struct OptimiseProblem {
  Objective objective;
  std::vector<VaryRange> vary;  // 1 to kMostVaried
  std::vector<Limit> limits;
};

using EvaluatePoints = std::function<std::vector<Quantities>(const std::vector<Design>&)>;

struct OptimiseResult {
  Design point;  // the varied keys with their texts
  Quantities quantities;
  bool feasible = false;  // every limit kept
  int evaluations = 0;
  int found_at = 0;  // the evaluation, counted from 1, that gave the point
};

// The range with its bounds moved inward onto its step's multiples; without a step, the range
// itself. Its low bound is above its high one when no multiple lies within.
VaryRange stepped_bounds(const VaryRange& range);

// How far `quantities` break the limits, 0 when they keep them all.
double limit_violation(const std::vector<Limit>& limits, const Quantities& quantities);

// The grid's points per varied key: 10 for two keys, fewer per key for more.
int grid_points_per_key(std::size_t keys);
// The points of the whole grid, which are evaluated at once.
std::size_t grid_points(std::size_t keys);
// The most designs the local search evaluates after the grid; it usually ends sooner.
std::size_t local_evaluations_at_most(std::size_t keys);

// Told after each point the search has evaluated, grid and local search alike, in order:
// the point, its quantities, and the best result so far.
using OptimiseProgress = std::function<void(const Design& point, const Quantities& quantities,
                                            const OptimiseResult& best)>;

OptimiseResult optimise(const OptimiseProblem& problem, const EvaluatePoints& evaluate,
                        const OptimiseProgress& progress = {});

}  // namespace tarvik
