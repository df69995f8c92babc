/*
 * Solves the positions in parallel and joins their results into one table, in the order of the
 * positions given. The worker threads share the stop flag, the temporary folder and a vector of
 * solutions; errors are sorted out only after the parallel run has returned, with the user's
 * cancellation looked at before failures.
 */
#include "field/table_build.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/parallel_indexes.h"
#include "field/position_solve.h"
#include "field/temporary_folder.h"

namespace tarvik {

int default_workers() {
  cpu_set_t set;
  // The fallback, hardware_concurrency, may return 0 when the count is unknown; the max below
  // still gives one worker.
  CPU_ZERO(&set);
  const int cores = sched_getaffinity(0, sizeof set, &set) == 0
                        ? CPU_COUNT(&set)
                        : static_cast<int>(std::thread::hardware_concurrency());
  return std::max(cores - 1, 1);
}

BuildResult build_table(const FieldTools& tools, const FieldProblem& problem,
                        const std::vector<double>& positions, const BuildOptions& options) {
  BuildResult result;
  const TemporaryFolder folder;
  if (folder.path().empty()) {
    result.error = "no temporary folder could be made";
    return result;
  }

  // Sized beforehand so that each job writes only its own element, without a lock and whatever the
  // finishing order.
  std::vector<PositionSolution> solutions(positions.size());
  std::atomic<bool> stop = false;
  // A failed position ends the others' runs too: the table is lost anyway.
  const CancelCheck cancelled = [&] {
    return stop.load() || (options.cancelled && options.cancelled());
  };
  run_parallel_indexes(
      positions.size(), static_cast<std::size_t>(std::max(options.workers, 1)), stop, cancelled,
      [&](std::size_t i, std::size_t) {
        const auto job = folder.path() / ("position-" + std::to_string(i));
        solutions[i] = solve_position(tools, problem, positions[i], job, cancelled);
        return solutions[i].error.empty();
      },
      [&](std::size_t done) {
        if (options.progress) options.progress(done, positions.size());
      });

  if (options.cancelled && options.cancelled()) {
    result.cancelled = true;
    result.error = "cancelled";
    return result;
  }
  FieldTable table;
  table.positions = positions;
  table.currents = problem.currents;
  // Jobs that ended because another one failed are marked cancelled; skipping them finds the error
  // that started it.
  const auto failed = std::find_if(solutions.begin(), solutions.end(),
                                   [](const auto& s) { return !s.error.empty() && !s.cancelled; });
  if (failed != solutions.end()) {
    result.error = failed->error;
    return result;
  }
  for (const PositionSolution& s : solutions) {
    // A position whose job never ran has no error but an empty force list.
    if (s.force.size() != problem.currents.size()) {
      result.error = "a position was not solved";
      return result;
    }
    // Rows of currents, one after another per position: with 10 currents, position 2 and current 3
    // (from 0) are at index 23.
    table.force.insert(table.force.end(), s.force.begin(), s.force.end());
    table.flux_linkage.insert(table.flux_linkage.end(), s.flux_linkage.begin(),
                              s.flux_linkage.end());
  }
  result.table = std::move(table);
  return result;
}

}  // namespace tarvik
