#pragma once
// A gun of 1 to 16 stages along one barrel, each its own coil, bank and switch circuit, and
// its run. The projectile, the time step and the time span are shared; each stage's circuit
// follows the single stage's rules from the moment its switch closes, on its own clock, and
// before that holds its bank's charge with no current. The projectile feels every coil at
// once: at each face the magnetization follows the sum of the coils' on-axis fields, each
// coil's share of the force is the face's pole strength times its own field there, friction
// acts on the total and its work is charged to the coils in proportion to the magnitudes of
// their shares, and each circuit sees its own coil's share of the mechanical power. The coils
// do not couple magnetically with each other. With the field solver each coil's force, EMF
// and inductance come from its own table at the projectile's position against it.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/stage_keys.h"
#include "sim/run_setup.h"
#include "sim/run_simulation.h"
#include "sim/stage_trigger.h"

namespace tarvik {

inline constexpr std::size_t kMaxStages = kMaxStageCount;

// A stage after the first. Its set-up gives its coil, bank and switch circuit: the
// arrangement and its values, the coil, `time_off` and `manual_off` on the stage's own
// clock (from its closing), `cross_point` against its own coil, and its field table, if any.
// What the stages share comes from the first stage's set-up.
struct GunStage {
  RunSetup setup;
  double position = 0;  // m: where the coil's centre stands against stage 1's
  StageTrigger trigger;
};

// Stage 1 stands at 0 and closes at the start; its set-up also gives what the stages share:
// the run's inputs (time step, timescale, friction, model, which run), whether the projectile
// is on, the projectile, its material and start, and the cursor time (on the run's clock).
struct GunSetup {
  RunSetup first;
  std::vector<GunStage> later;  // at most kMaxStages - 1
};

// A stage's values after one step.
struct StageSample {
  double current = 0;  // A
  double voltage = 0;  // V, capacitor
};

// What the sink receives after every step; `stages` holds every stage, stage 1 first.
struct GunSample {
  double time = 0;      // s
  double speed = 0;     // m/s
  double force = 0;     // N, the net force on the projectile
  double position = 0;  // m, the projectile's against stage 1's coil
  std::span<const StageSample> stages;
};

class GunSink {
 public:
  virtual ~GunSink() = default;
  virtual void on_sample(const GunSample& sample) = 0;
  // Asked every 256 steps: false ends the run there, cancelled, with the results of the last
  // step handed over.
  virtual bool go_on(const RunProgress&) { return true; }
};

struct StageResult {
  // The stage's run as the single stage's would report it: peaks (the projectile's are the
  // gun's), heats, accuracy and its outcome; times on the stage's clock, the projectile's
  // position against its coil.
  RunResult run;
  std::optional<double> fired_us;   // the run's time at which its switch closed
  double bank_energy_used = 0;      // J: C (V0^2 - Vc^2) / 2 from the bank's voltage at the end
  double energy_to_projectile = 0;  // J: its share of the net work on the projectile
  double conduction_losses = 0;     // J: the heat of its coil and the other elements
};

struct GunResult {
  long long steps = 0;
  std::vector<StageResult> stages;  // stage 1 first
  double exit_position = 0;         // m, against stage 1's coil
  double exit_speed = 0;            // m/s, after the last step
  double peak_force = 0;            // N
  double peak_speed = 0;            // m/s
  // Why the run ended early; empty for a complete run. Shown after "Run stopped: ".
  std::string stop_reason;
};

// The run of a gun. With no later stages it is the single stage's run itself.
GunResult simulate_gun(const GunSetup& setup, GunSink& sink);

}  // namespace tarvik
