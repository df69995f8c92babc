#pragma once
// One complete run of the capacitor discharge, with the projectile's motion when it is on.
//
// The run starts at time zero from its set-up (the store's values and the window inputs,
// parsed once), advances with a fixed explicit step and hands one RunSample per step to the
// sink. It keeps no history: its state is a fixed set of scalars, so memory does not grow
// with the number of steps. It reads nothing but its set-up and writes nothing but its
// outcome, which apply_outcome then leaves in the store.

#include <optional>
#include <span>
#include <string>

#include "core/store.h"
#include "sim/run_accuracy.h"
#include "sim/run_outcome.h"
#include "sim/run_setup.h"

namespace tarvik {

// What the sink receives after every step.
struct RunSample {
  double time = 0;      // s
  double current = 0;   // A
  double voltage = 0;   // V, capacitor
  double speed = 0;     // m/s, projectile
  double force = 0;     // N, net projectile force
  double position = 0;  // m, the projectile's centre (its start with the projectile off)
};

// The end values of a run.
struct RunSummary {
  long long steps = 0;
  double peak_current = 0;         // A, the largest in magnitude, with its sign
  double peak_switch_voltage = 0;  // V
  double last_drive_voltage = 0;   // V, drive voltage of the last step
  double peak_force = 0;           // N
  double peak_speed = 0;           // m/s
  double peak_inductance = 0;      // uH
  double conduction_loss = 0;      // J, accumulated by the print runs only
  double coil_heat = 0;            // J, the integral of I^2 R with R the coil's own resistance
  // J: the heat of the switches, the diodes, the series resistance and the snubber.
  double switch_heat = 0;
  double diode_heat = 0;
  double esr_heat = 0;
  double snubber_heat = 0;
  double peak_bank_voltage = 0;  // V, the capacitor voltage's largest magnitude
  RunAccuracy accuracy;          // whether the time step followed the circuit
  // uH: the field table's empty-coil inductance, where the table gives the circuit its
  // inductance; none where the coil model's does.
  std::optional<double> field_inductance;
  // Why the run ended early (a value that cannot be computed, a diverging state, or the
  // sink cancelling it); empty for a complete run. Shown after "Run stopped: ".
  std::string stop_reason;

  bool operator==(const RunSummary&) const = default;
};

// How far a run has come when the sink has received a full block of samples.
struct RunProgress {
  long long done = 0;   // steps handed over so far
  long long steps = 0;  // steps of the whole run
};

// The run hands its samples over in blocks of consecutive steps, in order; a sink that
// overrides only on_sample receives them one by one.
class RunSink {
 public:
  virtual ~RunSink() = default;
  virtual void on_sample(const RunSample& sample) = 0;
  virtual void on_samples(std::span<const RunSample> samples) {
    for (const RunSample& sample : samples) on_sample(sample);
  }
  // Asked after every full block: false ends the run there, cancelled by the user, with the
  // results of the last step handed over. Asked once a block, it costs the steps nothing; a
  // sink that does not override it never cancels.
  virtual bool go_on(const RunProgress&) { return true; }
};

struct RunResult {
  RunSummary summary;
  RunOutcome outcome;
};

// Whether the sink ended the run before its last step.
bool cancelled_by_sink(const RunSummary& summary);

RunResult simulate(const RunSetup& setup, RunSink& sink);

// Parses the inputs, runs, and leaves the outcome in the store.
RunSummary run_simulation(Store& store, const RunInputs& inputs, RunSink& sink);

}  // namespace tarvik
