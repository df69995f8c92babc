/*
 * Takes one discharge from its set-up to its results. simulate builds the state, the field and
 * material models and the step plan, passes state and outcome to run_steps, and has close_run turn
 * the last state into the summary. It touches no store: run_simulation wraps it, reading the store
 * before the run and writing it afterwards.
 */
#include "sim/run_simulation.h"

#include <cmath>

#include "sim/axial_field.h"
#include "sim/circuit.h"
#include "sim/magnetization.h"
#include "sim/projectile.h"
#include "sim/run_checks.h"
#include "sim/run_state.h"
#include "sim/stage_run.h"
#include "sim/step_loop.h"

namespace tarvik {
bool cancelled_by_sink(const RunSummary& summary) {
  // Compares the text, as the summary keeps no other record of how the loop ended.
  return summary.stop_reason == stop_reason_of(LoopEnd::cancelled);
}

RunResult simulate(const RunSetup& setup, RunSink& sink) {
  const ParsedInputs& inputs = setup.inputs;
  const bool print_run = inputs.variant != RunVariant::screen;
  const TopologyRow& topology = *setup.topology;

  RunResult result;
  RunOutcome& outcome = result.outcome;
  outcome.manual_off = setup.manual_off;
  // apply_outcome writes this without a test, so a zero left here would replace the store's
  // inductance.
  outcome.inductance = setup.open_inductance;

  RunState s = initial_state(setup);
  const double area = setup.coil.pi * (setup.proj_diameter * setup.proj_diameter) / 4;
  // Microseconds to seconds: a timestep of 1 gives 0.000001, a timescale of 5000 gives 0.005.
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
  // Steps are counted only for a set-up that can be computed. close_run follows in either case, so
  // a refused run still gets its closing values and its reason.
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
  if (end != LoopEnd::complete) reason = stop_reason_of(end);

  close_run(setup, s, reason, result);
  return result;
}

RunSummary run_simulation(Store& store, const RunInputs& inputs, RunSink& sink) {
  RunResult result = simulate(run_setup(store, parse_inputs(inputs)), sink);
  apply_outcome(store, result.outcome);
  // The summary is a member of a local, which a plain return would copy, text included.
  return std::move(result.summary);
}

}  // namespace tarvik
