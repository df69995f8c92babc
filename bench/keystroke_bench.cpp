// The user's keystroke: one edit of the number of turns with the simulation and projectile
// windows shown and the projectile on, through every nested recalculation and redraw, until
// both graphs are painted into pictures of 1920 x 1080 pixels.
//
// Cases:
// - keystroke/default:      the default time step, 5000 steps per run;
// - keystroke/fine_step:    a time step of 0.01 us, 500,000 steps per run;
// - engine_run/default, engine_run/fine_step: the engine run alone that each keystroke makes,
//   from the same state, to set the keystroke's cost against.
// Each iteration types a new turn count (alternating 321 and 320, both accepted as typed).

#include <benchmark/benchmark.h>

#include "mainwin/app.h"
#include "mainwin/frm_main.h"
#include "settings/dina.h"
#include "settings/grafici.h"

namespace {

// The program with both graph windows shown, the projectile on and `timestep` typed.
struct ShownProgram {
  explicit ShownProgram(const char* timestep) {
    app.start();
    tarvik::SimulationWindows& windows = app.simulation();
    app.main_window().Option1.click();  // "Show"
    windows.grafici().Check1.click();   // "Projectile simulation"
    windows.grafici().Text1.set_text(timestep);
    windows.grafici().Picture1->resize(1920, 1080);
    windows.projectile_window().Picture1->resize(1920, 1080);
  }
  tarvik::App app{{.headless = true, .settings = nullptr, .printing = nullptr, .quit = [] {}}};
};

void keystroke(benchmark::State& state, const char* timestep) {
  ShownProgram program(timestep);
  tarvik::frmMain& main = program.app.main_window();
  tarvik::SimulationWindows& windows = program.app.simulation();

  const long redraws_before = windows.redraws();
  bool odd = true;
  for (auto _ : state) {
    main.Text1.set_text(odd ? "321" : "320");
    odd = !odd;
    benchmark::DoNotOptimize(windows.grafici().Picture1->picture().constBits());
    benchmark::DoNotOptimize(windows.projectile_window().Picture1->picture().constBits());
  }
  state.counters["redraws_per_keystroke"] = benchmark::Counter(
      static_cast<double>(windows.redraws() - redraws_before), benchmark::Counter::kAvgIterations);
}

class NoSamples : public tarvik::RunSink {
 public:
  void on_sample(const tarvik::RunSample&) override {}
  void on_samples(std::span<const tarvik::RunSample>) override {}
};

void engine_run(benchmark::State& state, const char* timestep) {
  ShownProgram program(timestep);
  tarvik::DesignSession& session = program.app.session();
  const tarvik::RunSetup setup = tarvik::run_setup(session.store(), session.redraw_inputs());
  NoSamples nowhere;
  for (auto _ : state) benchmark::DoNotOptimize(tarvik::simulate(setup, nowhere));
}

BENCHMARK_CAPTURE(keystroke, default, "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(engine_run, default, "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystroke, fine_step, "0.01")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(engine_run, fine_step, "0.01")->Unit(benchmark::kMillisecond);

}  // namespace
