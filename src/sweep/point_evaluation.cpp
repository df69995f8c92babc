/*
 * Sends each design to the pool as a request line and puts the parsed answer back at that design's
 * index.
 */
#include "sweep/point_evaluation.h"

#include "sweep/point_protocol.h"

namespace tarvik {

std::vector<Quantities> evaluate_points(WorkerPool& pool, const std::vector<Design>& points,
                                        const std::atomic<bool>* cancel,
                                        const WorkerPool::Progress& progress) {
  std::vector<std::string> requests;
  requests.reserve(points.size());
  for (const Design& point : points) requests.push_back(point_request(point));
  const std::vector<std::optional<std::string>> answers = pool.answer(requests, cancel, progress);
  std::vector<Quantities> quantities(points.size());
  for (std::size_t i = 0; i < answers.size(); ++i) {
    // A request left unanswered keeps its empty list, so value_of must not be called on it.
    if (!answers[i]) continue;
    std::optional<Quantities> parsed = parse_point_answer(*answers[i]);
    // One unreadable answer fails the whole batch.
    if (!parsed) throw WorkerFailure("a worker process answered '" + *answers[i] + "'");
    quantities[i] = std::move(*parsed);
  }
  return quantities;
}

}  // namespace tarvik
