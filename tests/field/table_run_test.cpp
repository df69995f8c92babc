// The run with the field solver's table: the force comes from the table and the circuit's
// inductance and EMF from its flux linkage.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "default_store.h"
#include "field/table_field_force.h"
#include "recording_sink.h"
#include "sim/run_simulation.h"

namespace tarvik {
namespace {

// A table whose flux linkage is L * I at every position and whose force is c * I^2.
FieldTable flat_table(double inductance_uh, double force_per_ampere_squared) {
  FieldTable t;
  t.positions = {-0.1, -0.05, 0, 0.05, 0.1};
  t.currents = {10, 100, 1000};
  // Rows go position by position, with the currents of one position together, so entry i * 3 + j
  // holds position i and current j. Force and flux linkage must be pushed in the same order.
  for (std::size_t i = 0; i < t.positions.size(); ++i) {
    for (const double I : t.currents) {
      t.force.push_back(force_per_ampere_squared * I * I);
      // The inductance comes in microhenries and the flux linkage is stored in webers: 400 uH at
      // 100 A gives 0.04 Wb.
      t.flux_linkage.push_back(inductance_uh * 1e-6 * I);
    }
  }
  return t;
}

struct Shot {
  RunResult result;
  testing::RecordingSink sink;
};

// Runs one simulation from the default store. The table is passed as a plain pointer and stays the
// caller's, so it has to outlive this call; nullptr runs without one.
Shot shot(bool projectile, MagnetizationModel model, const FieldForce* table) {
  Store store = testing::default_store();
  store.NoProjectile = !projectile;
  RunInputs inputs;
  inputs.model = model;
  inputs.field_force = table;
  Shot s;
  // The sink is filled while the run goes on, so samples and result land in the same Shot.
  s.result = simulate(run_setup(store, parse_inputs(inputs)), s.sink);
  return s;
}

// With the same flux linkage at every position, moving the projectile would induce nothing, and
// with no force it never moves. The circuit must then see a plain inductor of the open coil's
// value, which is what the run without a projectile gives.
TEST(TableRun, AFlatForcelessTableRunsAsTheEmptyCoil) {
  const double open = testing::default_store().OpenCoilInductance;
  const TableFieldForce table(flat_table(open, 0));
  const Shot with_table = shot(true, MagnetizationModel::field_solver, &table);
  const Shot without = shot(false, MagnetizationModel::polynomial, nullptr);
  ASSERT_EQ(with_table.sink.samples.size(), without.sink.samples.size());
  ASSERT_GT(without.sink.samples.size(), 100u);
  for (std::size_t k = 0; k < without.sink.samples.size(); k += 97) {
    const double I = without.sink.samples[k].current;
    // The relative part scales with the current and the absolute part covers samples at or near
    // zero current.
    EXPECT_NEAR(with_table.sink.samples[k].current, I, 1e-9 * std::fabs(I) + 1e-9) << k;
    EXPECT_EQ(with_table.sink.samples[k].speed, 0) << k;
  }
  EXPECT_NEAR(with_table.result.summary.peak_inductance, open, 1e-6 * open);
}

TEST(TableRun, TheForceIsTheTablesLessFriction) {
  const double open = testing::default_store().OpenCoilInductance;
  const double c = 1e-3;  // N/A^2
  const TableFieldForce table(flat_table(open, c));
  const Shot s = shot(true, MagnetizationModel::field_solver, &table);
  const double friction = testing::default_store().ProjMass * 5.6;
  std::size_t checked = 0;
  for (std::size_t k = 1; k < s.sink.samples.size(); ++k) {
    const double I = s.sink.samples[k].current;
    const double pull = c * I * I;
    // Only pulls of at least twice the friction are checked. With friction f, a pull of 1.5 f is
    // skipped and a pull of 3 f must leave a force of 2 f.
    if (pull < 2 * friction) continue;
    EXPECT_NEAR(s.sink.samples[k].force, pull - friction, 1e-9 * pull) << k;
    ++checked;
  }
  // Guards against a run in which the skip above leaves nearly nothing to compare and the loop
  // passes without testing.
  EXPECT_GT(checked, 100u);
}

// The table's empty coil stands for the circuit's where the table drives the circuit, and
// only there.
TEST(TableRun, TheTablesEmptyCoilIsTheCircuitsWhereItDrivesTheCircuit) {
  // The flux linkage per ampere is 400 uH at both ends of the grid, so the expected value doesn't
  // depend on which end counts as farthest from the winding.
  const TableFieldForce table(flat_table(400, 0));
  const std::optional<double> with_projectile =
      shot(true, MagnetizationModel::field_solver, &table).result.summary.field_inductance;
  ASSERT_TRUE(with_projectile.has_value());
  EXPECT_NEAR(*with_projectile, 400, 1e-9);
  EXPECT_FALSE(
      shot(false, MagnetizationModel::field_solver, &table).result.summary.field_inductance);
  EXPECT_FALSE(shot(true, MagnetizationModel::polynomial, nullptr).result.summary.field_inductance);
}

TEST(TableRun, WithoutATableTheRunStops) {
  // The missing table has to be caught before the first step: the summary carries the reason and
  // counts no steps.
  const Shot s = shot(true, MagnetizationModel::field_solver, nullptr);
  EXPECT_EQ(s.result.summary.stop_reason, "the field table has not been computed");
  EXPECT_EQ(s.result.summary.steps, 0);
}

}  // namespace
}  // namespace tarvik
