/*
 * Copies a finished run's results into the store: an empty optional keeps the stored value, a
 * plain field overwrites it.
 */
#include "sim/run_outcome.h"

namespace tarvik {

void apply_outcome(Store& store, const RunOutcome& outcome) {
  if (outcome.time_off) store.TimeOff = *outcome.time_off;
  if (outcome.switch_off) {
    store.VoltageOff = outcome.switch_off->voltage;
    store.CurrentOff = outcome.switch_off->current;
  }
  // Written without a test, so simulate has to seed the outcome's flag from the set-up; otherwise
  // a run would clear it.
  store.ManualOff = outcome.manual_off;
  if (outcome.cursor) {
    store.CursorVoltage = outcome.cursor->voltage;
    store.CursorCurrent = outcome.cursor->current;
    store.CursorForce = outcome.cursor->force;
    store.CursorSpeed = outcome.cursor->speed;
    store.CursorPosition = outcome.cursor->position;
  }
  store.ProjPosition = outcome.proj_position;
  store.ProjSpeed = outcome.proj_speed;
  store.Inductance = outcome.inductance;
  store.PeakCurrent = outcome.peak_current;
  if (outcome.cursor_time) store.CursorTime = *outcome.cursor_time;
}

}  // namespace tarvik
