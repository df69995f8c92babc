/*
 * Spreads the positions over worker threads, each solving into its own slot of a presized vector,
 * then joins the slots into one table on the calling thread. A shared stop flag and the user's
 * cancel request are merged into one check that the running solves poll. Once the threads are
 * done, the outcome is settled in a fixed order: the user's cancel first, then a genuine failure,
 * then a position left unsolved, and only then the table.
 */
#include "field/table_build.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/parallel_indexes.h"
#include "field/position_solve.h"
#include "field/temporary_folder.h"

namespace tarvik {

int default_workers() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // hardware_concurrency may return 0 when the count is unknown; the maximum below still gives 1
  // worker. With 8 cores the result is 7.
  const int cores = sched_getaffinity(0, sizeof set, &set) == 0
                        ? CPU_COUNT(&set)
                        : static_cast<int>(std::thread::hardware_concurrency());
  return std::max(cores - 1, 1);
}

namespace {

// The solves done at each position, summed for the progress.
class SolveCount {
 public:
  SolveCount(std::size_t positions, std::size_t currents, const ProgressCallback& progress)
      : solved_(positions, 0), total_(positions * currents), progress_(progress) {}

  void set(std::size_t position, std::size_t solved) {
    const std::lock_guard lock(mutex_);
    // Replaces the position's old share instead of adding to it: with 10 done in all, a position
    // going from 3 to 5 gives 10 - 3 + 5 = 12.
    done_ = done_ - solved_[position] + solved;
    solved_[position] = solved;
    if (progress_) progress_(done_, total_);
  }

 private:
  std::mutex mutex_;
  std::vector<std::size_t> solved_;
  std::size_t done_ = 0;
  std::size_t total_;
  const ProgressCallback& progress_;
};

// A copy of the failed program's log where it outlives the work folder; empty when there is
// none or it could not be kept.
std::filesystem::path kept_log(const PositionSolution& failed, std::ptrdiff_t position,
                               const std::filesystem::path& logs) {
  if (logs.empty() || failed.log.empty()) return {};
  const std::filesystem::path kept =
      logs / ("position-" + std::to_string(position) + "-" + failed.log.filename().string());
  std::error_code error;
  std::filesystem::create_directories(logs, error);
  if (!error) {
    std::filesystem::copy_file(failed.log, kept, std::filesystem::copy_options::overwrite_existing,
                               error);
  }
  return error ? std::filesystem::path{} : kept;
}

}  // namespace

BuildResult build_table(const FieldTools& tools, const FieldProblem& problem,
                        const std::vector<double>& positions, const BuildOptions& options) {
  BuildResult result;
  const TemporaryFolder folder;
  if (folder.path().empty()) {
    result.error = "no temporary folder could be made";
    return result;
  }

  std::vector<PositionSolution> solutions(positions.size());
  std::atomic<bool> stop = false;
  // A failed position ends the others' runs too: the table is lost anyway.
  const CancelCheck cancelled = [&] {
    return stop.load() || (options.cancelled && options.cancelled());
  };
  SolveCount count(positions.size(), problem.currents.size(), options.progress);
  run_parallel_indexes(
      positions.size(), static_cast<std::size_t>(std::max(options.workers, 1)), stop, cancelled,
      [&](std::size_t i, std::size_t) {
        const auto job = folder.path() / ("position-" + std::to_string(i));
        solutions[i] = solve_position(tools, problem, positions[i], job, cancelled,
                                      [&count, i](std::size_t solved) { count.set(i, solved); });
        if (!solutions[i].error.empty()) return false;
        // Brings the position to its full share even if the log showed fewer ends.
        count.set(i, problem.currents.size());
        return true;
      },
      [](std::size_t) {});

  if (options.cancelled && options.cancelled()) {
    result.cancelled = true;
    result.error = "cancelled";
    return result;
  }
  FieldTable table;
  table.positions = positions;
  table.currents = problem.currents;
  // Positions stopped because another one failed are marked cancelled and skipped, so the message
  // names the cause. The first failure by position wins, not by time.
  const auto failed = std::find_if(solutions.begin(), solutions.end(),
                                   [](const auto& s) { return !s.error.empty() && !s.cancelled; });
  if (failed != solutions.end()) {
    result.error = failed->error;
    const std::filesystem::path kept = kept_log(*failed, failed - solutions.begin(), options.logs);
    if (!kept.empty()) result.error += "; see " + kept.string();
    return result;
  }
  for (const PositionSolution& s : solutions) {
    // A position that never ran has no error and empty vectors, so only its size gives it away.
    if (s.force.size() != problem.currents.size()) {
      result.error = "a position was not solved";
      return result;
    }
    // Values go in position by position: with 10 currents, position 2 and current 3, both counted
    // from 0, land at index 23.
    table.force.insert(table.force.end(), s.force.begin(), s.force.end());
    table.flux_linkage.insert(table.flux_linkage.end(), s.flux_linkage.begin(),
                              s.flux_linkage.end());
  }
  result.table = std::move(table);
  return result;
}

}  // namespace tarvik
