// Sweep points: what one point costs on one thread beside the engine run it makes, and the
// throughput of the points over threads.
//
// Cases:
// - sweep_point/default_projectile: the default design with the projectile on, one point (a
//   new turn count typed into a copy of the base session, its run, its quantities) at a time;
// - engine_run/default_projectile: that design's engine run alone, the same length, to set the
//   point's cost against;
// - sweep_serial/base_session: what a sweep does once before its points (the program's start
//   and the base's edits), which no thread count shortens;
// - sweep_threads/N: 3000 such points spread over N threads. cpu_per_point_us counts the
//   process's CPU time, every thread's, over the points; speed_up is the wall time of the
//   points on one thread over their wall time on N.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "session/design_application.h"
#include "sim/run_outcome.h"
#include "sweep/session_points.h"

namespace {

constexpr std::size_t kThreadBatch = 3000;

tarvik::Design turns_point(std::size_t i) {
  tarvik::Design point;
  point.set("turns", std::to_string(300 + i % 40));
  return point;
}

tarvik::DesignSession base_session() {
  tarvik::DesignSession session;
  session.start();
  tarvik::Design projectile;
  projectile.set(tarvik::design_keys::kProjectile, tarvik::design_words::kOn);
  tarvik::apply_design(session, projectile);
  return session;
}

double process_cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void sweep_point(benchmark::State& state) {
  const tarvik::SessionPoints points(base_session(), 1);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tarvik::session_quantities(points.run(turns_point(i++))));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(sweep_point)->Name("sweep_point/default_projectile")->Unit(benchmark::kMicrosecond);

class NoSamples : public tarvik::RunSink {
 public:
  void on_sample(const tarvik::RunSample&) override {}
  void on_samples(std::span<const tarvik::RunSample>) override {}
};

void engine_run(benchmark::State& state) {
  tarvik::DesignSession session = base_session();
  const tarvik::RunSetup setup = tarvik::run_setup(session.store(), session.redraw_inputs());
  NoSamples nowhere;
  for (auto _ : state) benchmark::DoNotOptimize(tarvik::simulate(setup, nowhere));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(engine_run)->Name("engine_run/default_projectile")->Unit(benchmark::kMicrosecond);

void serial_part(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(base_session());
}
BENCHMARK(serial_part)->Name("sweep_serial/base_session")->Unit(benchmark::kMicrosecond);

std::vector<tarvik::Design> thread_batch() {
  std::vector<tarvik::Design> batch;
  for (std::size_t i = 0; i < kThreadBatch; ++i) batch.push_back(turns_point(i));
  return batch;
}

double wall_seconds_of(const tarvik::SessionPoints& points,
                       const std::vector<tarvik::Design>& batch) {
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(points.evaluate(batch));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void sweep_threads(benchmark::State& state) {
  const std::vector<tarvik::Design> batch = thread_batch();
  const tarvik::DesignSession base = base_session();
  static const double one_thread_wall = wall_seconds_of(tarvik::SessionPoints(base, 1), batch);
  const tarvik::SessionPoints points(base, static_cast<int>(state.range(0)));
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    const double cpu_before = process_cpu_seconds();
    wall += wall_seconds_of(points, batch);
    cpu += process_cpu_seconds() - cpu_before;
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["cpu_per_point_us"] = 1e6 * cpu / (runs * kThreadBatch);
  state.counters["speed_up"] = one_thread_wall / (wall / runs);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kThreadBatch));
}

void thread_counts(benchmark::internal::Benchmark* bench) {
  const int cores = tarvik::machine_cores();
  for (int n = 1; n < cores; n *= 2) bench->Arg(n);
  bench->Arg(cores);
}
BENCHMARK(sweep_threads)->Apply(thread_counts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
