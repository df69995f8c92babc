#pragma once
// What one run leaves in the store, gathered while it runs and written in one place after it:
// the switch-off data, the cursor samples, the projectile's last state, the simulated peak
// current and the cursor's new start. A value the run did not produce is left as it is.

#include <optional>

#include "core/store.h"

namespace tarvik {

struct SwitchOffValues {
  double voltage = 0;  // V
  double current = 0;  // A
};

struct CursorSamples {
  double voltage = 0;   // V
  double current = 0;   // A
  double force = 0;     // N
  double speed = 0;     // m/s
  double position = 0;  // m, the projectile's centre
};

struct RunOutcome {
  std::optional<double> time_off;             // us: the automatic switch-off
  std::optional<SwitchOffValues> switch_off;  // VoltageOff, CurrentOff
  bool manual_off = false;                    // cleared by the automatic switch-off
  std::optional<CursorSamples> cursor;
  double proj_position = 0;           // m, at the last finite step
  double proj_speed = 0;              // m/s, at the last finite step
  double inductance = 0;              // uH: the empty coil's again
  double peak_current = 0;            // A, simulated
  std::optional<double> cursor_time;  // us: a switched topology's cursor starts at switch-off
};

void apply_outcome(Store& store, const RunOutcome& outcome);

}  // namespace tarvik
