#include "sim/run_simulation.h"

#include <cmath>

#include "sim/axial_field.h"
#include "sim/circuit.h"
#include "sim/magnetization.h"
#include "sim/projectile.h"
#include "sim/run_checks.h"
#include "sim/run_state.h"
#include "sim/step_loop.h"

namespace tarvik {
namespace {

constexpr const char* kDiverged = "the run diverged";
constexpr const char* kCancelled = "cancelled by the user";

const char* reason_of(LoopEnd end) {
  switch (end) {
    case LoopEnd::diverged:
      return kDiverged;
    case LoopEnd::cancelled:
      return kCancelled;
    case LoopEnd::complete:
      break;
  }
  return nullptr;
}

}  // namespace

RunResult simulate(const RunSetup& setup, RunSink& sink) {
  const ParsedInputs& inputs = setup.inputs;
  const bool print_run = inputs.variant != RunVariant::screen;
  const TopologyRow& topology = *setup.topology;

  RunResult result;
  RunOutcome& outcome = result.outcome;
  outcome.manual_off = setup.manual_off;
  outcome.inductance = setup.open_inductance;

  RunState s = initial_state(setup);
  const double area = setup.coil.pi * (setup.proj_diameter * setup.proj_diameter) / 4;
  const double dt = inputs.timestep_us / 1000000;
  const double T = inputs.timescale_us / 1000000;

  const AxialField field(setup.coil);
  const Magnetization magnetization(inputs.model, setup.material, setup.curve_h, setup.curve_j);
  const ProjectileStep projectile(
      field, magnetization,
      ProjectileParameters{setup.proj_length, area, setup.proj_mass, inputs.static_friction,
                           setup.norm_constant, setup.open_inductance, setup.fzi_factor, print_run},
      inputs.field_force);

  StepCount count;
  const char* reason = reason_not_computable(setup, field);
  if (reason == nullptr) {
    count = step_count(dt, T);
    reason = count.stop_reason;
  }
  const StepPlan plan{
      .stage = stage_plan(setup, dt, setup.start_position),
      .projectile = projectile,
      .steps = count.steps,
  };

  LoopEnd end = LoopEnd::complete;
  RunSummary& summary = result.summary;
  const LoopChoice choice{topology.code, setup.projectile_on, inputs.model, print_run};
  summary.steps = run_steps(choice, s, plan, outcome, sink, end);
  if (end != LoopEnd::complete) reason = reason_of(end);

  // The projectile's state of the last finite step; the cursor of a switched topology starts
  // at the switch-off time.
  outcome.proj_position = s.position;
  outcome.proj_speed = s.speed;
  outcome.peak_current = s.peak_current;
  if (topology.can_switch_off()) outcome.cursor_time = outcome.time_off.value_or(setup.time_off);

  summary.peak_current = s.peak_current;
  summary.peak_switch_voltage = s.peak_switch_voltage;
  summary.last_drive_voltage = s.u;
  summary.peak_force = s.peak_force;
  summary.peak_speed = s.peak_speed;
  summary.peak_inductance = s.peak_inductance;
  summary.conduction_loss = s.conduction_loss;
  summary.coil_heat = setup.resistance * s.current_squared_time;
  summary.switch_heat = s.switch_heat;
  summary.diode_heat = s.diode_heat;
  summary.esr_heat = s.esr_heat;
  summary.snubber_heat = s.snubber_heat;
  summary.peak_bank_voltage = s.peak_bank_voltage;
  summary.accuracy = run_accuracy(setup, s.peak_stored_energy, s.peak_current);
  if (setup.projectile_on && inputs.model == MagnetizationModel::field_solver &&
      inputs.field_force != nullptr) {
    summary.field_inductance = 1000000 * inputs.field_force->empty_coil_inductance();
  }
  if (reason != nullptr) summary.stop_reason = reason;
  return result;
}

RunSummary run_simulation(Store& store, const RunInputs& inputs, RunSink& sink) {
  RunResult result = simulate(run_setup(store, parse_inputs(inputs)), sink);
  apply_outcome(store, result.outcome);
  return std::move(result.summary);
}

}  // namespace tarvik
