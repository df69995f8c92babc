// Sweep points: what one point costs on one core, and the throughput of the worker processes.
//
// Cases:
// - sweep_point/default_projectile: the default design with the projectile on, one point
//   (a new turn count typed into a copy of the program at the base state, its run, its
//   quantities) at a time in this process, which is a worker's program: it shows nothing and
//   places no text;
// - sweep_parts/edit_in_place: the same edit typed into that program itself, no copy (not a
//   sweep point: the program does not return to the base state);
// - sweep_parts/copy_and_end: a copy of the program made and ended with no edit;
// - sweep_pool/N: batches of 240 such points spread over N worker processes of the command
//   line, started once before timing; items_per_second is the throughput.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "cli_options.h"
#include "mainwin/design_controls.h"
#include "sweep/point_evaluation.h"
#include "sweep_options.h"
#include "sweep_session.h"
#include "sweep_worker.h"

namespace {

const std::vector<std::string> kBase = {"--projectile"};
constexpr int kPoolBatch = 240;

tarvik::Design turns_point(int i) {
  tarvik::Design point;
  point.set("turns", std::to_string(300 + i % 40));
  return point;
}

void sweep_point(benchmark::State& state) {
  tarvik::cli::SweepSession session =
      tarvik::cli::worker_session(tarvik::cli::parse_options(kBase));
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(session.run_point(turns_point(i++), tarvik::cli::PointReads::figures,
                                               tarvik::cli::point_answer_of));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(sweep_point)->Name("sweep_point/default_projectile")->Unit(benchmark::kMillisecond);

void edit_in_place(benchmark::State& state) {
  tarvik::cli::SweepSession session =
      tarvik::cli::worker_session(tarvik::cli::parse_options(kBase));
  int i = 0;
  for (auto _ : state) tarvik::apply_design(session.app(), turns_point(i++));
}
BENCHMARK(edit_in_place)->Name("sweep_parts/edit_in_place")->Unit(benchmark::kMillisecond);

void copy_and_end(benchmark::State& state) {
  tarvik::cli::SweepSession session =
      tarvik::cli::worker_session(tarvik::cli::parse_options(kBase));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        session.run_point({}, tarvik::cli::PointReads::figures, tarvik::cli::point_answer_of));
  }
}
BENCHMARK(copy_and_end)->Name("sweep_parts/copy_and_end")->Unit(benchmark::kMillisecond);

void sweep_pool(benchmark::State& state) {
  const auto workers = static_cast<int>(state.range(0));
  tarvik::WorkerPool pool({TARVIK_SWEEP_WORKER, tarvik::cli::worker_args(kBase)}, workers);
  std::vector<tarvik::Design> batch;
  // Enough points that every worker count up to the cores runs many each, so the batch's
  // last few points, which leave workers idle, weigh little in the throughput.
  for (int i = 0; i < kPoolBatch; ++i) batch.push_back(turns_point(i));
  for (auto _ : state) benchmark::DoNotOptimize(tarvik::evaluate_points(pool, batch));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(batch.size()));
}

void worker_counts(benchmark::internal::Benchmark* bench) {
  const int cores = tarvik::machine_cores();
  for (int n = 1; n < cores; n *= 2) bench->Arg(n);
  bench->Arg(cores);
}
BENCHMARK(sweep_pool)->Apply(worker_counts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
