// The engine's cost per run. Every keystroke reruns the whole simulation, so a run must cost
// next to nothing beside the field and magnetization evaluations it cannot avoid.
//
// Cases, all from the store as it stands after start-up:
// - run/off:             the default run (1 us over 5000 us) with the projectile off;
// - run/<model>:         the default run with the projectile on, for each magnetization model;
// - floor/<model>:       only the irreducible work of those runs' projectile steps: two
//                        AxialField and two Magnetization evaluations per step, with the
//                        inputs the run's steps used, in a loop of the same length;
// - chained_floor/<model>: the same, each step waiting for the one before, as in a run;
// - run/million_steps:   the projectile-off run with 0.005 us steps, 1,000,000 of them;
// - gun/<K>:             the default run with the projectile on as a gun of K copies of its
//                        stage, all closing at the start, so that every coil conducts in
//                        every step: to compare with K times run/polynomial per step.
// Each case counts its steps as items, so items_per_second compares the per-step cost, and
// counts the heap allocations of one run, which must not grow with the number of steps.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "default_store.h"
#include "sim/gun.h"
#include "sim/run_simulation.h"
#include "step_floor.h"

namespace {

std::atomic<long long> g_allocations{0};

}  // namespace

// Replaced allocation functions that count the heap allocations. GCC takes the std::free in
// the matching delete for a mismatch with the new-expression it inlines; it is the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace tarvik {
namespace {

// Keeps what a plot needs from each sample and nothing more.
class LastSampleSink : public RunSink {
 public:
  void on_sample(const RunSample& sample) override {
    last_ = sample;
    benchmark::DoNotOptimize(last_);
  }

 private:
  RunSample last_;
};

Store bench_store(bool projectile_on) {
  Store store = testing::default_store();
  store.NoProjectile = !projectile_on;
  return store;
}

void run_case(benchmark::State& state, bool projectile_on, MagnetizationModel model,
              const char* timestep) {
  const Store start = bench_store(projectile_on);
  RunInputs inputs;
  inputs.model = model;
  inputs.timestep_text = timestep;
  LastSampleSink sink;
  long long steps = 0;
  long long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Store store = start;
    const long long before = g_allocations.load();
    state.ResumeTiming();
    const RunSummary summary = run_simulation(store, inputs, sink);
    benchmark::DoNotOptimize(summary.peak_current);
    state.PauseTiming();
    allocations = g_allocations.load() - before;
    steps += summary.steps;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(steps);
  state.counters["allocations_per_run"] = static_cast<double>(allocations);
}

class LastGunSampleSink : public GunSink {
 public:
  void on_sample(const GunSample& sample) override {
    speed_ = sample.speed;
    benchmark::DoNotOptimize(speed_);
  }

 private:
  double speed_ = 0;
};

void BM_gun(benchmark::State& state) {
  const RunSetup stage = run_setup(bench_store(true), parse_inputs(RunInputs{}));
  GunSetup gun{stage, {}};
  for (long long k = 1; k < state.range(0); ++k) {
    gun.later.push_back(GunStage{stage, 0, StageTrigger{StageTrigger::Kind::time, 0, 0}});
  }
  LastGunSampleSink sink;
  long long steps = 0;
  for (auto _ : state) {
    const GunResult result = simulate_gun(gun, sink);
    benchmark::DoNotOptimize(result.exit_speed);
    steps += result.steps;
  }
  state.SetItemsProcessed(steps);
}

void floor_case(benchmark::State& state, MagnetizationModel model, bool chained) {
  Store store = bench_store(true);
  RunInputs inputs;
  inputs.model = model;
  bench::StepInputSink recorder(store.StartPosition);
  run_simulation(store, inputs, recorder);
  const bench::StepFloor floor(store, model);
  const auto& steps = recorder.inputs();
  for (auto _ : state) floor(steps, chained);
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(steps.size()));
}

void BM_run_off(benchmark::State& state) {
  run_case(state, false, MagnetizationModel::polynomial, "1");
}
void BM_run_polynomial(benchmark::State& state) {
  run_case(state, true, MagnetizationModel::polynomial, "1");
}
void BM_run_tanh(benchmark::State& state) {
  run_case(state, true, MagnetizationModel::hyperbolic_tangent, "1");
}
void BM_run_custom(benchmark::State& state) {
  run_case(state, true, MagnetizationModel::custom_curve, "1");
}
void BM_run_million_steps(benchmark::State& state) {
  run_case(state, false, MagnetizationModel::polynomial, "0.005");
}
void BM_floor_polynomial(benchmark::State& state) {
  floor_case(state, MagnetizationModel::polynomial, false);
}
void BM_floor_tanh(benchmark::State& state) {
  floor_case(state, MagnetizationModel::hyperbolic_tangent, false);
}
void BM_floor_custom(benchmark::State& state) {
  floor_case(state, MagnetizationModel::custom_curve, false);
}
void BM_chained_floor_polynomial(benchmark::State& state) {
  floor_case(state, MagnetizationModel::polynomial, true);
}
void BM_chained_floor_tanh(benchmark::State& state) {
  floor_case(state, MagnetizationModel::hyperbolic_tangent, true);
}
void BM_chained_floor_custom(benchmark::State& state) {
  floor_case(state, MagnetizationModel::custom_curve, true);
}

BENCHMARK(BM_run_off)->Name("run/off")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_run_polynomial)->Name("run/polynomial")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_floor_polynomial)->Name("floor/polynomial")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_chained_floor_polynomial)
    ->Name("chained_floor/polynomial")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_run_tanh)->Name("run/tanh")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_floor_tanh)->Name("floor/tanh")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_chained_floor_tanh)->Name("chained_floor/tanh")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_run_custom)->Name("run/custom")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_floor_custom)->Name("floor/custom")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_chained_floor_custom)->Name("chained_floor/custom")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gun)->Name("gun")->Arg(1)->Arg(2)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_run_million_steps)->Name("run/million_steps")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik

BENCHMARK_MAIN();
