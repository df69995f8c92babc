#pragma once
// The result texts of a run: the circuit graph's header, switch-off group and conduction
// losses, and the projectile graph's results and data line, each tagged with what it is so
// that the plot can place and colour it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/store.h"
#include "sim/run_simulation.h"

namespace tarvik {

enum class TextGroup { header, switch_off, losses, projectile, projectile_data };

enum class SummaryLineKind {
  header,
  time_off,
  current_off,
  voltage_off,
  peak_switch_voltage,
  energy_recovery,
  energy_percent,
  switch_off_hint,
  conduction_losses,
  element_losses,  // the heat of the coil, the switch, the diodes, the ESR and the snubber
  rating_warning,  // a run that passed the switch's or the bank's rating
  run_stopped,
  run_accuracy,  // a coarse time step's energy error, or a diverged run
  peak_force,
  peak_speed,
  peak_inductance,
  exit_kinetic_energy,
  exit_speed,
  energy_consumption,
  efficiency,
  coil_temperature_rise,
  field_table_missing,
  projectile_run_accuracy,  // the same, on the projectile graph
  projectile_data,          // the projectile's length, diameter and weight
  projectile_start,         // its starting position and speed
};

TextGroup group_of(SummaryLineKind kind);
const char* group_name(TextGroup group);  // "header", "switch_off", "losses", ...

struct SummaryLine {
  SummaryLineKind kind;
  std::string text;  // exactly as drawn
};

struct SummaryTexts {
  std::vector<SummaryLine> circuit;     // in drawing order
  std::vector<SummaryLine> projectile;  // in drawing order
  std::string header_for_centring;      // the header in the plain number form, for its width
};

// `print_run`: the texts of a print run (no peak switch voltage line; the conduction losses
// line shows the accumulated loss of the summary).
// `field_table_missing`: the field solver is chosen, but no table fits the design, so the
// run used the analytic model; the projectile graph says so.
// `switch_off_hint`: nobody has placed a switch-off yet; where one can be placed, the
// circuit's texts end with how to.
SummaryTexts summary_texts(const RunSummary& summary, const Store& store, bool print_run = false,
                           bool field_table_missing = false, bool switch_off_hint = false);

// uH: the coil's inductance in the circuit graph's header, the one the run gave the empty coil.
double shown_inductance(const RunSummary& summary, const Store& store);

// What a run that the time step could not follow says, or one it followed only roughly; none
// for a run within the error the step leaves.
std::optional<std::string> run_accuracy_text(const RunAccuracy& accuracy);

// Under the circuit's results while a switch-off can be placed and none is.
inline constexpr std::string_view kSwitchOffHint = "Right click: switch-off time";

}  // namespace tarvik
