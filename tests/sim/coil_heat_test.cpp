// The run's heat in the coil: I^2 R integrated over the run with the coil's own resistance,
// the same sum the samples give, and for a discharge that dies out in the coil alone, the
// capacitor's whole energy.

#include <gtest/gtest.h>

#include "circuit_store.h"
#include "recording_sink.h"
#include "sim/run_simulation.h"

namespace tarvik {
namespace {

struct HeatCase {
  int code;
  RunVariant variant;
  double resistance;  // Ohm; negative makes the run diverge part of the way
};

class CoilHeat : public ::testing::TestWithParam<HeatCase> {};

TEST_P(CoilHeat, IsTheSumOfIsquaredDtTimesTheCoilsResistance) {
  const HeatCase& c = GetParam();
  Store s = testing::circuit_store(c.code, 300, 1000, 100, c.resistance);
  s.SwitchDrop = c.code == 2 || c.code == 4 ? 0.01 : 1.4;
  s.DiodeDrop = 0.8;
  s.Esr = 0.05;  // heats the capacitor, not the coil
  s.TimeOff = 300;
  RunInputs in;
  in.variant = c.variant;
  testing::RecordingSink sink;
  const RunSummary r = run_simulation(s, in, sink);
  ASSERT_FALSE(sink.samples.empty());
  const double dt = 1.0 / 1000000;
  double sum = 0;
  for (const RunSample& x : sink.samples) sum += x.current * x.current * dt;
  EXPECT_EQ(r.coil_heat, c.resistance * sum);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CoilHeat,
    ::testing::Values(HeatCase{0, RunVariant::screen, 0.5}, HeatCase{1, RunVariant::screen, 0.5},
                      HeatCase{2, RunVariant::screen, 0.5}, HeatCase{3, RunVariant::screen, 0.5},
                      HeatCase{4, RunVariant::screen, 0.5}, HeatCase{5, RunVariant::screen, 0.5},
                      HeatCase{4, RunVariant::print_circuit, 0.5},
                      HeatCase{5, RunVariant::print_projectile, 0.5},
                      HeatCase{2, RunVariant::screen, -100}));

// 100 V on 100 uF (0.5 J) through 2 Ohm and 1 mH, left to ring down for 30 ms: the coil is the
// only resistance, so it takes the capacitor's energy, within the step's error.
TEST(CoilHeat, DampedDischargeHeatsTheCoilWithTheCapacitorsEnergy) {
  Store s = testing::circuit_store(0, 100, 100, 1000, 2);
  RunInputs in;
  in.timescale_text = "30000";
  testing::RecordingSink sink;
  const RunSummary r = run_simulation(s, in, sink);
  EXPECT_NEAR(r.coil_heat, 0.5, 0.005);
}

}  // namespace
}  // namespace tarvik
