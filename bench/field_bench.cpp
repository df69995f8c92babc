// The field solver's two costs: computing the default design's table with Gmsh and GetDP
// (once per design; skipped when the programs are missing), and a run once the table exists.

#include <benchmark/benchmark.h>

#include "default_store.h"
#include "field/field_solver.h"
#include "field/field_table_state.h"
#include "field/table_field_force.h"
#include "sim/run_simulation.h"

namespace tarvik {
namespace {

class NullSink : public RunSink {
 public:
  void on_sample(const RunSample& sample) override { benchmark::DoNotOptimize(sample); }
};

FieldDesign default_design() {
  return field_design_of(testing::default_store(), MagnetizationModel::polynomial);
}

// The table of the default design, computed without a cache; workers: the default (the
// cores less one).
void BM_table(benchmark::State& state) {
  FieldSettings settings;
  for (auto _ : state) {
    const FieldOutcome outcome = field_table_for(default_design(), settings);
    if (!outcome.build.table) {
      state.SkipWithError(outcome.build.error.c_str());
      return;
    }
    benchmark::DoNotOptimize(outcome.build.table->force.data());
  }
  state.counters["workers"] = settings.workers;
}

// A run of the default design from a table of the default grid's size, its values from the
// default grid's shape (the run's cost does not depend on them).
void BM_run_with_table(benchmark::State& state) {
  const FieldDesign design = default_design();
  const TablePlan plan = plan_table(design, GridSettings{}, MeshSettings{});
  FieldTable table;
  table.positions = plan.positions;
  table.currents = plan.problem.currents;
  for (const double x : table.positions) {
    for (const double I : table.currents) {
      table.force.push_back(-x * I * I / (1 + 1e3 * x * x));
      table.flux_linkage.push_back(4e-4 * I * (1 + 1 / (1 + 1e3 * x * x)));
    }
  }
  const TableFieldForce field(table);
  Store store = testing::default_store();
  store.NoProjectile = false;
  RunInputs inputs;
  inputs.model = MagnetizationModel::field_solver;
  inputs.field_force = &field;
  const RunSetup setup = run_setup(store, parse_inputs(inputs));
  NullSink sink;
  for (auto _ : state) benchmark::DoNotOptimize(simulate(setup, sink).summary.peak_current);
}

BENCHMARK(BM_table)->Name("field/table")->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_run_with_table)->Name("field/run")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvik

BENCHMARK_MAIN();
