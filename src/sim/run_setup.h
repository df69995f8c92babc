#pragma once
// What one run reads, parsed once before its first step: the window fields it reads (time
// step, timescale, static friction, magnetization model and which run) turned into numbers,
// and every store value it uses. The run reads nothing else, so that it is a function of
// this set-up alone.

#include <string>

#include "core/store.h"
#include "core/switch_topology.h"
#include "sim/axial_field.h"
#include "sim/field_force.h"
#include "sim/magnetization.h"
#include "sim/ratings.h"

namespace tarvik {

// Which run: the one drawn on screen, or one of the two print runs, which differ from it in a
// few rules of the circuit update, the clamp, the inductance update and the loss bookkeeping.
enum class RunVariant { screen, print_circuit, print_projectile };

// Which graph a print puts on paper; the other one is redrawn on the screen by the same run.
enum class PrintedGraph { circuit, projectile };

// The run's inputs that live in window fields, as typed.
struct RunInputs {
  std::string timestep_text = "1";           // simulation window "Timestep", us
  std::string timescale_text = "5000";       // simulation window "Timescale", us
  std::string static_friction_text = "5.6";  // projectile window "Static friction coeff", m/s^2
  MagnetizationModel model = MagnetizationModel::polynomial;
  RunVariant variant = RunVariant::screen;
  const FieldForce* field_force = nullptr;  // the field solver's table, for that model
  bool field_table_missing = false;  // the field solver is chosen, the analytic model stands in
  std::string switch_rating_text{};  // switch arrangement's peak current rating, A
  std::string bank_rating_text{};    // designer's bank voltage rating, V
};

// The same inputs as numbers, each text read by its leading number.
struct ParsedInputs {
  double timestep_us = 1;
  double timescale_us = 5000;
  double static_friction = 5.6;  // m/s^2
  MagnetizationModel model = MagnetizationModel::polynomial;
  RunVariant variant = RunVariant::screen;
  const FieldForce* field_force = nullptr;
  bool field_table_missing = false;
  // The screen tells where a click places the switch-off: no run reads it, only the texts.
  bool switch_off_hint = false;
  // What the run's warnings compare it with: no run reads them either.
  Ratings ratings{};

  bool operator==(const ParsedInputs&) const = default;
};

ParsedInputs parse_inputs(const RunInputs& inputs);

// Units as in the store: capacity in uF, inductance in uH, times in us, lengths in m.
struct RunSetup {
  ParsedInputs inputs;
  const TopologyRow* topology = &kTopologyTable[0];
  bool projectile_on = false;

  // Circuit.
  double cap_voltage = 0;  // V
  double capacity = 0;     // uF
  double resistance = 0;   // Ohm
  double open_inductance = 0;
  double esr = 0;
  double snubber_resistance = 0;
  double switch_drop = 0;  // V, or Ohm
  double diode_drop = 0;   // V

  // Switch-off and cursor.
  double time_off = 0;     // us
  double cursor_time = 0;  // us
  double cross_point = 0;  // m
  bool manual_off = false;

  // Coil and projectile.
  CoilGeometry coil;
  MaterialParameters material;
  CurveArray curve_h{};
  CurveArray curve_j{};
  double proj_diameter = 0;
  double proj_length = 0;
  double proj_mass = 0;  // kg
  double start_position = 0;
  double start_speed = 0;  // m/s
  double fzi_factor = 0;
  double norm_constant = 0;

  // Equal set-ups give equal runs: the run reads nothing else.
  bool operator==(const RunSetup&) const = default;
};

RunSetup run_setup(const Store& store, const ParsedInputs& inputs);

}  // namespace tarvik
