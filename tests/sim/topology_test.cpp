// The conduction phases of the switch topologies, each on a small circuit:
// V0 = 100 V, C = 100 uF, L = 1000 uH (ringing period about 2 ms), 1 us steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sim/run_simulation.h"
#include "small_circuit.h"

namespace tarvik {
namespace {

using testing::first_after;
using testing::kL;
using testing::run;
using testing::RunRecord;
using testing::small_circuit;

TEST(Scr, StopsAtTheFirstReversalAndRaisesTheVoltageToItsClampOneStepLater) {
  Store s = small_circuit(1, 0.2, 1, 1);
  const RunRecord r = run(s, "20000");
  const double clamp = -2;
  const auto stop = std::find_if(r.samples.begin() + 1, r.samples.end(),
                                 [](const RunSample& x) { return x.current == 0; });
  ASSERT_NE(stop, r.samples.end());
  for (auto x = stop; x != r.samples.end(); ++x) ASSERT_EQ(x->current, 0);
  int raised = 0;
  for (size_t k = 1; k < r.samples.size(); ++k) {
    EXPECT_GE(r.samples[k].current, 0);
    if (r.samples[k - 1].voltage < clamp) {
      EXPECT_EQ(r.samples[k].voltage, clamp) << k;
      ++raised;
    }
  }
  EXPECT_GT(raised, 0);
  EXPECT_EQ(r.samples.back().voltage, clamp);
}

TEST(IgbtWithDiode, FreeWheelsAtTheClampLevelThenStops) {
  // R = 0: the free-wheeling current falls by Vd / L per second, no faster.
  Store s = small_circuit(3, 0, 1, 1);
  const RunRecord r = run(s, "40000");
  const double clamp = -2;
  const auto held = std::find_if(r.samples.begin(), r.samples.end(),
                                 [&](const RunSample& x) { return x.voltage == clamp; });
  ASSERT_NE(held, r.samples.end());
  const size_t k0 = static_cast<size_t>(held - r.samples.begin());
  int free_wheeling = 0;
  for (size_t k = k0 + 1; k < r.samples.size(); ++k) {
    ASSERT_EQ(r.samples[k].voltage, clamp) << k;
    if (r.samples[k].current > 0 && r.samples[k - 1].current > 0) {
      EXPECT_NEAR(r.samples[k].current - r.samples[k - 1].current, -1e-6 * 1 / kL, 1e-9);
      ++free_wheeling;
    }
  }
  EXPECT_GT(free_wheeling, 100);
  EXPECT_EQ(r.samples.back().current, 0);
  EXPECT_EQ(r.summary.peak_switch_voltage, 100);
}

TEST(MosfetWithDiode, ClampRisesTowardsTheDiodeDropAsTheCurrentDecays) {
  const double S = 0.05, Vd = 1;
  Store s = small_circuit(2, 0.1, S, Vd);
  const RunRecord r = run(s, "30000");
  int followed = 0;
  for (size_t k = 2; k < r.samples.size(); ++k) {
    const RunSample& x = r.samples[k];
    const RunSample& previous = r.samples[k - 1];
    if (previous.voltage <= -Vd && x.current > 0 && previous.current > 0 &&
        previous.voltage == -(previous.current * S + Vd)) {
      EXPECT_EQ(x.voltage, -(x.current * S + Vd)) << k;
      EXPECT_GT(x.voltage, previous.voltage);
      ++followed;
    }
  }
  EXPECT_GT(followed, 100);
  EXPECT_EQ(r.samples.back().current, 0);
}

// With Vd = 0 and no coil resistance the snubber alone drains the current, with the time
// constant L / Rsn.
TEST(IgbtWithDiode, AfterSwitchOffTheSnubberDrainsTheCurrentExponentially) {
  const double Rsn = 5;
  Store s = small_circuit(3, 0, 1, 0);
  s.SnubberResistance = Rsn;
  s.TimeOff = 100.5;
  const RunRecord r = run(s, "1000");
  const size_t k1 = first_after(r.samples, 100.5);
  const RunSample& off = r.samples[k1 - 1];
  ASSERT_GT(off.current, 1);
  for (size_t k = k1; k < r.samples.size() && r.samples[k].current > 0.01 * off.current; ++k) {
    const double t = r.samples[k].time - off.time;
    EXPECT_NEAR(r.samples[k].current, off.current * std::exp(-t * Rsn / kL), 0.01 * off.current);
    // The capacitor is out of the circuit.
    EXPECT_EQ(r.samples[k].voltage, off.voltage);
  }
}

TEST(IgbtWithDiode, SwitchVoltageIsCapacitorDiodeAndSnubberWithoutTheCoilResistance) {
  const double Rsn = 20, Vd = 0.8, R = 0.5;
  Store s = small_circuit(3, R, 1, Vd);
  s.SnubberResistance = Rsn;
  s.TimeOff = 100.5;
  const RunRecord r = run(s, "1000");
  // The first step after the switch-off has the largest current of the free-wheeling phase:
  // it sets the peak with the values it starts from.
  const RunSample& start = r.samples[first_after(r.samples, 100.5) - 1];
  const double expected = start.voltage + Vd + start.current * Rsn;
  ASSERT_GT(expected, 100);
  EXPECT_DOUBLE_EQ(r.summary.peak_switch_voltage, expected);
}

TEST(HalfBridge, RecoversTheCoilEnergyIntoTheCapacitorAfterSwitchOff) {
  // No losses at all: the coil's energy at switch-off ends up in the capacitor.
  Store s = small_circuit(5, 0, 1, 0);
  s.TimeOff = 300.5;
  const RunRecord r = run(s, "3000");
  const size_t k1 = first_after(r.samples, 300.5);
  const RunSample& off = r.samples[k1 - 1];
  ASSERT_GT(off.current, 5);
  int negative = 0;
  for (size_t k = k1; k < r.samples.size(); ++k) {
    const RunSample& x = r.samples[k];
    if (x.current < 0) ++negative;
    if (x.current > 0) {
      EXPECT_GT(x.voltage, r.samples[k - 1].voltage) << k;
      EXPECT_LT(x.current, r.samples[k - 1].current) << k;
    }
  }
  // Conduction stops when the current would reverse; it overshoots zero for one step at most.
  EXPECT_LE(negative, 1);
  EXPECT_EQ(r.samples.back().current, 0);
  const double C = 1e-4;
  const double before = C * off.voltage * off.voltage / 2 + kL * off.current * off.current / 2;
  const double after = C * r.samples.back().voltage * r.samples.back().voltage / 2;
  EXPECT_NEAR(after, before, 0.01 * before);
  EXPECT_GT(r.samples.back().voltage, off.voltage);
  // The half bridge never forms a switch voltage of its own.
  EXPECT_EQ(r.summary.peak_switch_voltage, 100);
}

TEST(HalfBridge, MosfetDropGrowsWithTheCurrent) {
  // The drive voltage of code 4 carries two on-resistance drops, 2 * I * S: at the first
  // step the current is 0, at the second it is the first step's current.
  const double S = 0.5;
  Store s4 = small_circuit(4, 0, S, 0);
  Store s0 = small_circuit(0, 0, 0, 0);
  const RunRecord r4 = run(s4, "2");
  const RunRecord r0 = run(s0, "2");
  EXPECT_EQ(r4.samples[0].current, r0.samples[0].current);
  const double I1 = r4.samples[0].current;
  const double slope4 = (r4.samples[1].current - I1) / 1e-6;
  const double slope0 = (r0.samples[1].current - I1) / 1e-6;
  EXPECT_NEAR((slope0 - slope4) * kL, 2 * I1 * S, 1e-6);
}

TEST(Topology, UnknownCodesRunAsTheDampedCircuit) {
  Store damped = small_circuit(0, 0.2, 1, 1);
  Store unknown = small_circuit(9, 0.2, 1, 1);
  const RunRecord a = run(damped);
  const RunRecord b = run(unknown);
  ASSERT_EQ(a.samples.size(), b.samples.size());
  for (size_t k = 0; k < a.samples.size(); ++k) {
    ASSERT_EQ(a.samples[k].current, b.samples[k].current);
  }
}

}  // namespace
}  // namespace tarvik
