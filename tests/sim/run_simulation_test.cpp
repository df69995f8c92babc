/*
 * Runs the simulation on small stores and compares its samples, its summary and the values it
 * writes back to the store. Most tests follow one path: build a store, give the time step and
 * timescale as texts in microseconds, run into a RecordingSink, then read the three results side
 * by side. The plain circuit is checked against hand-worked steps, a closed formula and an energy
 * balance; the projectile tests cover the peaks, the cursor and the automatic switch-off. A step's
 * start values are those the step before it left, which is why many checks look one sample back.
 * The store carries state from one run to the next, so a test that runs twice on one store depends
 * on the order.
 */
#include "sim/run_simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "circuit_store.h"
#include "default_store.h"
#include "recording_sink.h"

namespace tarvik {
namespace {

using testing::circuit_store;
using testing::RecordingSink;

RunInputs inputs(const char* timestep, const char* timescale) {
  RunInputs in;
  in.timestep_text = timestep;
  in.timescale_text = timescale;
  return in;
}

// The current moves first: 1e-6 / 1e-4 * 300 = 3 A. The voltage then falls by the mean of the old
// and new current: 300 - 1e-6 / 1e-3 * 1.5 = 299.9985 V. The second step adds 0.01 * (299.9985 -
// 0.1 * 3) = 2.996985 A. Using the new current alone for the voltage would give 299.997 V and fail
// here.
TEST(RunSimulation, DampedCircuitTakesItsFirstTwoStepsAsWorkedOut) {
  Store s = circuit_store(0, 300, 1000, 100, 0.1);
  RecordingSink sink;
  run_simulation(s, inputs("1", "2"), sink);
  ASSERT_EQ(sink.samples.size(), 2u);
  EXPECT_DOUBLE_EQ(sink.samples[0].time, 1e-6);
  EXPECT_DOUBLE_EQ(sink.samples[0].current, 3);
  EXPECT_DOUBLE_EQ(sink.samples[0].voltage, 299.9985);
  EXPECT_DOUBLE_EQ(sink.samples[1].current, 5.996985);
  EXPECT_DOUBLE_EQ(sink.samples[1].voltage, 299.9940015075);
}

struct StepCountRow {
  const char* timestep;
  const char* timescale;
  long long steps;
};

class StepCount : public ::testing::TestWithParam<StepCountRow> {};

// The quotient is timescale over time step, rounded down: 3 / 2 gives 1 and 1.9 / 2 gives 0. A
// negative quotient gives no steps, not a negative count, and so does a text that holds no number.
// Such a run is not a stopped one, so stop_reason stays empty.
TEST_P(StepCount, IsTheFloorOfTheQuotient) {
  const StepCountRow row = GetParam();
  Store s = circuit_store(0, 300, 1000, 100, 0.1);
  RecordingSink sink;
  const RunSummary summary = run_simulation(s, inputs(row.timestep, row.timescale), sink);
  EXPECT_EQ(summary.steps, row.steps);
  EXPECT_EQ(static_cast<long long>(sink.samples.size()), row.steps);
  EXPECT_TRUE(summary.stop_reason.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, StepCount,
                         ::testing::Values(StepCountRow{"1", "5000", 5000},
                                           // 3 / 0.1 is 29.999999999999996 in double precision
                                           StepCountRow{"0.1", "3", 29}, StepCountRow{"2", "3", 1},
                                           StepCountRow{"2", "1.9", 0},
                                           StepCountRow{"-1", "5000", 0},
                                           StepCountRow{"1", "abc", 0},
                                           StepCountRow{"1", "-20", 0}));

// Adding 1e-6 again and again rounds at each step, so the sum can differ in its last bits from k *
// 1e-6. The exact comparison therefore ties the run to repeated addition; the looser check only
// shows that the sum is still 5 ms.
TEST(RunSimulation, TimeAdvancesByRepeatedAddition) {
  Store s = circuit_store(0, 300, 1000, 100, 0.1);
  RecordingSink sink;
  run_simulation(s, inputs("1", "5000"), sink);
  double t = 0;
  for (int k = 0; k < 5000; ++k) t += 1e-6;
  EXPECT_EQ(sink.samples.back().time, t);
  EXPECT_NEAR(t, 0.005, 1e-12);
}

// Even with no step the closing updates are made: the old peak of 77 is replaced by 0 and the
// cursor goes to the switch-off time. The peak switch voltage starts at the capacitor's 300 V, not
// at 0.
TEST(RunSimulation, RunWithoutStepsReturnsTheStartValues) {
  Store s = circuit_store(3, 300, 1000, 100, 0.1);
  s.PeakCurrent = 77;
  RecordingSink sink;
  const RunSummary summary = run_simulation(s, inputs("-1", "5000"), sink);
  EXPECT_EQ(summary.steps, 0);
  EXPECT_TRUE(sink.samples.empty());
  EXPECT_EQ(summary.peak_current, 0);
  EXPECT_EQ(summary.peak_switch_voltage, 300);
  EXPECT_EQ(summary.last_drive_voltage, 0);
  EXPECT_EQ(s.PeakCurrent, 0);
  EXPECT_EQ(s.CursorTime, s.TimeOff);
}

// The free series RLC circuit, V0 on C at t = 0, underdamped:
//   i(t) = V0 / (w L) * exp(-a t) * sin(w t), a = R / 2L, w = sqrt(1 / LC - a^2).
double rlc_current(double t, double V0, double C, double L, double R) {
  const double a = R / (2 * L);
  // Needs 1 / LC above a^2, or the root is NaN. For 100 uH, 1000 uF and 0.1 Ohm, a is 500 and w
  // about 3122 per second, a period of about 2.01 ms.
  const double w = std::sqrt(1 / (L * C) - a * a);
  return V0 / (w * L) * std::exp(-a * t) * std::sin(w * t);
}

// Returns the largest distance in ampere between a sample and the closed form over 5 ms. The
// formula takes the store's circuit in base units (1000 uF is 1e-3, 100 uH is 1e-4), so the two
// sets of values must be changed together. Without samples it would return 0, which looks like a
// perfect match.
double rlc_error(const char* timestep) {
  Store s = circuit_store(0, 300, 1000, 100, 0.1);
  RecordingSink sink;
  run_simulation(s, inputs(timestep, "5000"), sink);
  double worst = 0;
  for (const RunSample& x : sink.samples) {
    worst = std::max(worst, std::fabs(x.current - rlc_current(x.time, 300, 1e-3, 1e-4, 0.1)));
  }
  return worst;
}

TEST(RunSimulation, DampedCircuitFollowsTheClosedFormWithinTheStepError) {
  // V0 / (w L) comes to about 961 A, so the 1 % limit below is about 9.6 A.
  const double amplitude = 300 / (std::sqrt(1 / (1e-4 * 1e-3) - 500.0 * 500.0) * 1e-4);
  // One step of 1 us is 1/2000 of the ringing period; the error stays a small fraction of
  // the amplitude and shrinks with the step at least as fast as the step.
  const double coarse = rlc_error("1");
  const double fine = rlc_error("0.5");
  EXPECT_LT(coarse, 0.01 * amplitude);
  // An error proportional to the step would halve here; 0.6 leaves some room above that.
  EXPECT_LT(fine, 0.6 * coarse);
}

// The current crosses zero about every 1.006 ms, so four crossings fall within the 5 ms. At the
// first one the capacitor is charged the other way to about -181 V, well beyond the limit of -100.
// A switch that blocks reverse current would show neither.
TEST(RunSimulation, DampedCircuitRingsThroughZeroAndNeverStops) {
  Store s = circuit_store(0, 300, 1000, 100, 0.1);
  RecordingSink sink;
  run_simulation(s, inputs("1", "5000"), sink);
  int sign_changes = 0;
  double lowest_voltage = 0;
  for (size_t k = 1; k < sink.samples.size(); ++k) {
    if ((sink.samples[k].current < 0) != (sink.samples[k - 1].current < 0)) ++sign_changes;
    lowest_voltage = std::min(lowest_voltage, sink.samples[k].voltage);
  }
  EXPECT_GE(sign_changes, 4);
  EXPECT_LT(lowest_voltage, -100);
  EXPECT_NE(sink.samples.back().current, 0);
}

TEST(RunSimulation, DampedCircuitConservesEnergy) {
  // Capacitor energy at the start = capacitor + coil energy now + heat in R so far.
  const double C = 1e-3, L = 1e-4, R = 0.3;
  Store s = circuit_store(0, 300, 1000, 100, R);
  RecordingSink sink;
  run_simulation(s, inputs("0.1", "3000"), sink);
  double heat = 0;
  double previous = 0;
  for (const RunSample& x : sink.samples) {
    const double mean = (previous + x.current) / 2;
    // The 1e-7 is the step of 0.1 us in seconds and must follow the time step text. The mean of
    // the currents at both ends of the step is used, with 0 before the first sample.
    heat += R * mean * mean * 1e-7;
    previous = x.current;
  }
  const RunSample& end = sink.samples.back();
  const double total = C * end.voltage * end.voltage / 2 + L * end.current * end.current / 2;
  // The capacitor starts with 1e-3 * 300^2 / 2 = 45 J, so the balance must close within 0.045 J.
  EXPECT_NEAR(total + heat, C * 300 * 300 / 2, 1e-3 * C * 300 * 300 / 2);
}

TEST(RunSimulation, PeakCurrentIsTakenAtTheStartOfEachStep) {
  Store s = circuit_store(0, 300, 1000, 100, 0.1);
  RecordingSink sink;
  // Three steps on the rising current: the last step's current is never compared.
  const RunSummary summary = run_simulation(s, inputs("1", "3"), sink);
  // The three comparisons see 0, sample 0 and sample 1, so the rising current of sample 2 is left
  // out.
  EXPECT_EQ(summary.peak_current, sink.samples[1].current);
  EXPECT_LT(summary.peak_current, sink.samples[2].current);
  EXPECT_EQ(s.PeakCurrent, summary.peak_current);
}

// The cursor values are overwritten at each step whose time lies within 2 us of the cursor, so the
// last such step wins. What it stores are its start values, the sample before it.
TEST(RunSimulation, CursorSamplesHoldThePreviousStepOfTheLastStepNearTheCursor) {
  Store s = testing::default_store();
  s.NoProjectile = false;
  s.CursorTime = 1000;
  RecordingSink sink;
  run_simulation(s, inputs("1", "2000"), sink);
  size_t last = 0;
  for (size_t k = 0; k < sink.samples.size(); ++k) {
    if (std::fabs(sink.samples[k].time - 1e-3) < 2e-6) last = k;
  }
  // Guards last - 1 below, and fails if no sample came near the cursor.
  ASSERT_GT(last, 0u);
  const RunSample& held = sink.samples[last - 1];
  EXPECT_EQ(s.CursorCurrent, held.current);
  EXPECT_EQ(s.CursorVoltage, held.voltage);
  EXPECT_EQ(s.CursorForce, held.force);
  EXPECT_EQ(s.CursorSpeed, held.speed);
  // The force must not be 0, or the comparison of the forces would prove little.
  EXPECT_NE(held.force, 0);
  // Code 0: the cursor keeps its time, and the switch-off values are not touched.
  EXPECT_EQ(s.CursorTime, 1000);
  EXPECT_EQ(s.VoltageOff, 0);
}

// The cursor at 9000 us is never reached in a run of 5000 us, so the marker value 12345 has to
// survive.
TEST(RunSimulation, CursorOutsideTheRunLeavesTheSamples) {
  Store s = circuit_store(0, 300, 1000, 100, 0.1);
  s.CursorTime = 9000;
  s.CursorCurrent = 12345;
  RecordingSink sink;
  run_simulation(s, inputs("1", "5000"), sink);
  EXPECT_EQ(s.CursorCurrent, 12345);
}

// Switch-off and cursor are both at 150 us, so the samples held for the cursor also serve as the
// switch-off values. The closed form gives about 400 A there, so the limit of 100 tells a real
// sample from an unset 0. A manual switch-off keeps its flag and its time.
TEST(RunSimulation, ManualSwitchOffTakesTheCursorSamplesAsSwitchOffValues) {
  Store s = circuit_store(2, 300, 1000, 100, 0.1);
  s.SwitchDrop = 0.01;
  s.DiodeDrop = 0.7;
  s.TimeOff = 150;
  s.CursorTime = 150;
  s.ManualOff = true;
  RecordingSink sink;
  run_simulation(s, inputs("1", "400"), sink);
  EXPECT_EQ(s.VoltageOff, s.CursorVoltage);
  EXPECT_EQ(s.CurrentOff, s.CursorCurrent);
  EXPECT_GT(s.CurrentOff, 100);
  EXPECT_TRUE(s.ManualOff);
  EXPECT_EQ(s.CursorTime, 150);
}

// The projectile starts at -0.03 and the cross-point lies 0.01 further on, so it is crossed during
// the run. ManualOff starts as true to let the tests see that an automatic switch-off clears it.
class CrossPoint : public ::testing::Test {
 protected:
  CrossPoint() : s_(testing::default_store()) {
    s_.NoProjectile = false;
    s_.Topology = 2;
    s_.SwitchDrop = 0.01;
    s_.DiodeDrop = 0.7;
    s_.CrossPoint = -0.02;
    s_.ManualOff = true;
  }
  Store s_;
  RecordingSink sink_;
};

TEST_F(CrossPoint, SwitchesOffAtTheStepThatStartsBeyondIt) {
  run_simulation(s_, inputs("1", "5000"), sink_);
  // 10000 us is the store's initial switch-off time, beyond the end of this run, so a smaller
  // value shows that the crossing set it.
  ASSERT_LT(s_.TimeOff, 10000);
  const auto& x = sink_.positions;
  const size_t first = static_cast<size_t>(
      std::find_if(x.begin(), x.end(), [](double p) { return p > -0.02; }) - x.begin());
  // The crossing is noticed only when a further step starts, so a crossing in the last step would
  // not count.
  ASSERT_LT(first + 1, x.size());
  // Step first + 1 starts beyond the cross-point; its start values are those of step first.
  const RunSample& at_off = sink_.samples[first];
  EXPECT_DOUBLE_EQ(s_.TimeOff, at_off.time * 1000000);
  EXPECT_EQ(s_.VoltageOff, at_off.voltage);
  EXPECT_EQ(s_.CurrentOff, at_off.current);
  EXPECT_FALSE(s_.ManualOff);
  EXPECT_EQ(s_.CursorTime, s_.TimeOff);
  // From there on the capacitor is out of the circuit.
  for (size_t k = first + 1; k < sink_.samples.size(); ++k) {
    EXPECT_EQ(sink_.samples[k].voltage, at_off.voltage) << k;
  }
}

// The second run uses the same store and so begins with the switch-off time of the first. Its
// cross-point at 0 is reached later, and a crossing may only bring the time forward, not push it
// back.
TEST_F(CrossPoint, ALaterCrossingKeepsTheEarlierSwitchOff) {
  run_simulation(s_, inputs("1", "5000"), sink_);
  const double first_off = s_.TimeOff;
  ASSERT_LT(first_off, 10000);
  s_.CrossPoint = 0;
  RecordingSink again;
  run_simulation(s_, inputs("1", "5000"), again);
  EXPECT_EQ(s_.TimeOff, first_off);
}

struct NoCrossRow {
  const char* name;
  int code;
  double cross_point;
  bool projectile_on;
};

// Each row breaks a condition for the automatic switch-off: the cross-point must lie strictly
// ahead of the start position, the projectile must be on, and the code must be neither 0 nor 1.
class NoAutomaticSwitchOff : public ::testing::TestWithParam<NoCrossRow> {};

TEST_P(NoAutomaticSwitchOff, KeepsTheSwitchOffTime) {
  const NoCrossRow row = GetParam();
  Store s = testing::default_store();
  s.NoProjectile = !row.projectile_on;
  s.Topology = row.code;
  s.CrossPoint = row.cross_point;
  RecordingSink sink;
  run_simulation(s, inputs("1", "5000"), sink);
  EXPECT_EQ(s.TimeOff, 10000);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoAutomaticSwitchOff,
                         ::testing::Values(NoCrossRow{"cross_point_at_start", 2, -0.03, true},
                                           NoCrossRow{"cross_point_behind_start", 3, -0.04, true},
                                           NoCrossRow{"projectile_off", 2, -0.02, false},
                                           NoCrossRow{"damped", 0, -0.02, true},
                                           NoCrossRow{"scr", 1, -0.02, true}),
                         [](const ::testing::TestParamInfo<NoCrossRow>& p) {
                           // Google Test accepts only letters, digits and underscores in these
                           // names, and no two may be equal.
                           return std::string(p.param.name);
                         });

// A start speed of 4 tells a projectile that is left alone from one whose speed is reset to 0. The
// peak speed is not compared in such a run and keeps its starting value of -1e14.
TEST(RunSimulation, ProjectileOffLeavesTheProjectileAtRest) {
  Store s = testing::default_store();
  s.StartSpeed = 4;
  RecordingSink sink;
  const RunSummary summary = run_simulation(s, inputs("1", "5000"), sink);
  for (const RunSample& x : sink.samples) {
    ASSERT_EQ(x.speed, 4);
    ASSERT_EQ(x.force, 0);
  }
  EXPECT_EQ(summary.peak_force, 0);
  EXPECT_EQ(summary.peak_speed, -1e14);
  EXPECT_EQ(summary.peak_inductance, s.OpenCoilInductance);
  EXPECT_EQ(s.ProjSpeed, 4);
  EXPECT_EQ(s.ProjPosition, s.StartPosition);
}

TEST(RunSimulation, ProjectileRunRestoresTheInductanceAndReportsItsPeaks) {
  Store s = testing::default_store();
  s.NoProjectile = false;
  RecordingSink sink;
  const RunSummary summary = run_simulation(s, inputs("1", "5000"), sink);
  // The maxima are taken over all samples, the last one included, and begin at the same -1e14 and
  // 0 that a run without the projectile reports.
  double top_speed = -1e14, top_force = 0;
  for (const RunSample& x : sink.samples) {
    top_speed = std::max(top_speed, x.speed);
    top_force = std::max(top_force, x.force);
  }
  EXPECT_GT(top_speed, 1);
  EXPECT_EQ(summary.peak_speed, top_speed);
  EXPECT_EQ(summary.peak_force, top_force);
  EXPECT_GT(summary.peak_inductance, s.OpenCoilInductance);
  // The moving projectile changes the inductance, so the run has to put the open-coil value back
  // before the next one.
  EXPECT_EQ(s.Inductance, s.OpenCoilInductance);
  EXPECT_EQ(s.ProjSpeed, sink.samples.back().speed);
  EXPECT_EQ(s.ProjPosition, sink.positions.back());
}

}  // namespace
}  // namespace tarvik
