#pragma once
// One complete run of the capacitor discharge, with the projectile's motion when it is on.
//
// The run starts at time zero from the shared store and four inputs that live in window
// fields (time step, timescale, static friction and the magnetization model), advances with
// a fixed explicit step and hands one RunSample per step to the sink. It keeps no history:
// its state is a fixed set of scalars, so memory does not grow with the number of steps.
// It leaves its switch-off data, cursor samples and the simulated peak current in the store.

#include <string>

#include "core/store.h"
#include "sim/magnetization.h"

namespace tarvik {

// Which run: the one drawn on screen, or one of the two print runs, which differ from it in a
// few rules of the circuit update, the clamp, the inductance update and the loss bookkeeping.
enum class RunVariant { screen, print_circuit, print_projectile };

struct RunInputs {
  std::string timestep_text = "1";           // simulation window "Timestep", us
  std::string timescale_text = "5000";       // simulation window "Timescale", us
  std::string static_friction_text = "5.6";  // projectile window "Static friction coeff", m/s^2
  MagnetizationModel model = MagnetizationModel::polynomial;
  RunVariant variant = RunVariant::screen;
};

// What the sink receives after every step.
struct RunSample {
  double time = 0;     // s
  double current = 0;  // A
  double voltage = 0;  // V, capacitor
  double speed = 0;    // m/s, projectile
  double force = 0;    // N, net projectile force
};

// The end values of a run.
struct RunSummary {
  long long steps = 0;
  double peak_current = 0;         // A
  double peak_switch_voltage = 0;  // V
  double last_drive_voltage = 0;   // V, drive voltage of the last step
  double peak_force = 0;           // N
  double peak_speed = 0;           // m/s
  double peak_inductance = 0;      // uH
  double conduction_loss = 0;      // J, accumulated by the print runs only
  // Why the run ended early (a value that cannot be computed, or a diverging state); empty
  // for a complete run. Shown after "Run stopped: ".
  std::string stop_reason;
};

class RunSink {
 public:
  virtual ~RunSink() = default;
  virtual void on_sample(const RunSample& sample) = 0;
};

RunSummary run_simulation(Store& store, const RunInputs& inputs, RunSink& sink);

}  // namespace tarvik
