/*
 * Turns the window texts and the store's values into the one value a run works from. parse_inputs
 * comes first, and its result goes into run_setup, which adds the store's values in the store's
 * own units. The change to SI units comes later, in simulate, initial_state and stage_plan.
 */
#include "sim/run_setup.h"

#include "core/number_text.h"

namespace tarvik {

ParsedInputs parse_inputs(const RunInputs& inputs) {
  // The force table is copied as a pointer: it must outlive the set-up, and comparing two set-ups
  // compares its address, not its contents.
  return ParsedInputs{
      .timestep_us = leading_number(inputs.timestep_text),
      .timescale_us = leading_number(inputs.timescale_text),
      .static_friction = leading_number(inputs.static_friction_text),
      .model = inputs.model,
      .variant = inputs.variant,
      .field_force = inputs.field_force,
      .field_table_missing = inputs.field_table_missing,
      .ratings = {rating_value(inputs.switch_rating_text), rating_value(inputs.bank_rating_text)},
  };
}

RunSetup run_setup(const Store& s, const ParsedInputs& inputs) {
  // TimeOff, CursorTime and ManualOff are also written by apply_outcome, so what one run leaves
  // there is what the next set-up reads.
  return RunSetup{
      .inputs = inputs,
      .topology = &topology_of(s.Topology),
      .projectile_on = !s.NoProjectile,
      .cap_voltage = s.CapVoltage,
      .capacity = s.Capacity,
      .resistance = s.Resistance,
      .open_inductance = s.OpenCoilInductance,
      .esr = s.Esr,
      .snubber_resistance = s.SnubberResistance,
      .switch_drop = s.SwitchDrop,
      .diode_drop = s.DiodeDrop,
      .time_off = s.TimeOff,
      .cursor_time = s.CursorTime,
      .cross_point = s.CrossPoint,
      .manual_off = s.ManualOff,
      .coil = CoilGeometry{s.Turns, s.WindingLength, s.InnerRadius, s.OuterRadius, s.Pi},
      .material = MaterialParameters{s.SatMagnetization, s.InitialSusc, s.Mu0},
      .curve_h = s.CurveH,
      .curve_j = s.CurveJ,
      .proj_diameter = s.ProjDiameter,
      .proj_length = s.ProjLength,
      .proj_mass = s.ProjMass,
      .start_position = s.StartPosition,
      .start_speed = s.StartSpeed,
      .fzi_factor = s.FziFactor,
      .norm_constant = s.NormConstant,
  };
}

}  // namespace tarvik
