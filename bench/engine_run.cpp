// One engine run from the start-up store, for counting its instructions:
//
//   tarvik-engine-run --model polynomial|tanh|custom|off --steps N [--floor] [--stages K]
//
// runs N steps at the default time step of 1 us (a timescale of N us), with the projectile on
// and the chosen magnetization model ("off": the projectile off), and prints the last sample.
// With --floor it instead records the inputs of that run's projectile steps and then runs
// only their irreducible work (StepFloor) inside measured_floor, which callgrind can be told
// to count alone. With --stages K it runs a gun of K copies of that stage, all closing at the
// start, so that every coil conducts in every step: the dearest steps a gun can have.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "default_store.h"
#include "sim/gun.h"
#include "sim/run_simulation.h"
#include "step_floor.h"

namespace tarvik {
namespace {

constexpr const char* kUsage =
    "usage: tarvik-engine-run --model polynomial|tanh|custom|off --steps N [--floor] "
    "[--stages K]\n";

struct Options {
  MagnetizationModel model = MagnetizationModel::polynomial;
  bool projectile_on = true;
  long long steps = 0;
  bool floor = false;
  long long stages = 1;
};

struct ModelName {
  std::string_view name;
  MagnetizationModel model;
  bool projectile_on;
};

constexpr ModelName kModels[] = {
    {"polynomial", MagnetizationModel::polynomial, true},
    {"tanh", MagnetizationModel::hyperbolic_tangent, true},
    {"custom", MagnetizationModel::custom_curve, true},
    {"off", MagnetizationModel::polynomial, false},
};

std::optional<Options> parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--floor") {
      options.floor = true;
    } else if (argument == "--model" && i + 1 < argc) {
      const std::string_view name = argv[++i];
      bool known = false;
      for (const ModelName& m : kModels) {
        if (m.name != name) continue;
        options.model = m.model;
        options.projectile_on = m.projectile_on;
        known = true;
      }
      if (!known) return std::nullopt;
    } else if (argument == "--stages" && i + 1 < argc) {
      char* end = nullptr;
      options.stages = std::strtoll(argv[++i], &end, 10);
      if (*end != '\0' || options.stages < 1 || options.stages > 16) return std::nullopt;
    } else if (argument == "--steps" && i + 1 < argc) {
      char* end = nullptr;
      options.steps = std::strtoll(argv[++i], &end, 10);
      if (*end != '\0' || options.steps <= 0) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (options.steps == 0 || (options.floor && (!options.projectile_on || options.stages > 1))) {
    return std::nullopt;
  }
  return options;
}

class LastSampleSink : public RunSink {
 public:
  void on_sample(const RunSample& sample) override { last = sample; }
  void on_samples(std::span<const RunSample> samples) override { last = samples.back(); }
  RunSample last;
};

class LastGunSampleSink : public GunSink {
 public:
  void on_sample(const GunSample& sample) override {
    speed = sample.speed;
    current = sample.stages.back().current;
  }
  double speed = 0;
  double current = 0;
};

[[gnu::noinline]] void measured_floor(const bench::StepFloor& floor,
                                      const std::vector<bench::StepInput>& steps) {
  floor(steps, false);
}

}  // namespace
}  // namespace tarvik

int main(int argc, char** argv) {
  using namespace tarvik;
  const std::optional<Options> options = parse_options(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  Store store = testing::default_store();
  store.NoProjectile = !options->projectile_on;
  RunInputs inputs;
  inputs.model = options->model;
  inputs.timescale_text = std::to_string(options->steps);

  if (options->floor) {
    bench::StepInputSink recorder(store.StartPosition);
    run_simulation(store, inputs, recorder);
    measured_floor(bench::StepFloor(store, options->model), recorder.inputs());
    std::printf("%zu floor steps\n", recorder.inputs().size());
    return 0;
  }
  if (options->stages > 1) {
    const RunSetup stage = run_setup(store, parse_inputs(inputs));
    GunSetup gun{stage, {}};
    for (long long k = 1; k < options->stages; ++k) {
      gun.later.push_back(GunStage{stage, 0, StageTrigger{StageTrigger::Kind::time, 0, 0}});
    }
    LastGunSampleSink sink;
    const GunResult result = simulate_gun(gun, sink);
    std::printf("%lld steps of %lld stages; last: v=%.17g I=%.17g\n", result.steps, options->stages,
                sink.speed, sink.current);
    return 0;
  }
  LastSampleSink sink;
  const RunSummary summary = run_simulation(store, inputs, sink);
  const RunSample& x = sink.last;
  std::printf("%lld steps; last sample: t=%.17g I=%.17g Vc=%.17g v=%.17g F=%.17g\n", summary.steps,
              x.time, x.current, x.voltage, x.speed, x.force);
  return 0;
}
