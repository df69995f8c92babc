// The user's keystroke: one edit of the number of turns with the simulation and projectile
// windows shown and the projectile on, through every nested recalculation and redraw, until
// both graphs are painted into pictures of 1920 x 1080 pixels.
//
// Cases:
// - keystroke/default:      the default time step, 5000 steps per run;
// - keystroke/fine_step:    a time step of 0.01 us, 500,000 steps per run.
// Each iteration types a new turn count (alternating 321 and 320, both accepted as typed).

#include <benchmark/benchmark.h>

#include "mainwin/app.h"
#include "mainwin/frm_main.h"
#include "settings/dina.h"
#include "settings/grafici.h"

namespace {

void keystroke(benchmark::State& state, const char* timestep) {
  tarvik::App app({.headless = true, .settings = nullptr, .printing = nullptr, .quit = [] {}});
  app.start();
  tarvik::frmMain& main = app.main_window();
  tarvik::SimulationWindows& windows = app.simulation();
  main.Option1.click();              // "Show"
  windows.grafici().Check1.click();  // "Projectile simulation"
  windows.grafici().Text1.set_text(timestep);
  windows.grafici().Picture1->resize(1920, 1080);
  windows.projectile_window().Picture1->resize(1920, 1080);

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

BENCHMARK_CAPTURE(keystroke, default, "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystroke, fine_step, "0.01")->Unit(benchmark::kMillisecond);

}  // namespace
