#pragma once
// Points evaluated by worker processes: each point a request, each answer its quantities.

#include <atomic>
#include <vector>

#include "core/design.h"
#include "sim/quantity.h"
#include "sweep/worker_pool.h"

namespace tarvik {

// The quantities of every point, in the points' order; a point left out by `cancel` has
// none (an empty list). Throws WorkerFailure when a worker ends early or answers nonsense.
std::vector<Quantities> evaluate_points(WorkerPool& pool, const std::vector<Design>& points,
                                        const std::atomic<bool>* cancel = nullptr,
                                        const WorkerPool::Progress& progress = {});

}  // namespace tarvik
