// Whether a run followed its circuit: the energy it held and the current it drove against
// what a passive circuit can, and the time step suggested instead.

#include "sim/run_accuracy.h"

#include <gtest/gtest.h>

#include "sim/run_setup.h"
#include "sim/summary.h"

namespace tarvik {
namespace {

struct RoundCase {
  double value;
  double rounded;
};

class RoundDown125 : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundDown125, TakesTheLargestStepAtMostTheValue) {
  EXPECT_DOUBLE_EQ(round_down_125(GetParam().value), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundDown125,
                         testing::Values(RoundCase{0.308, 0.2}, RoundCase{0.2, 0.2},
                                         RoundCase{0.19, 0.1}, RoundCase{7, 5}, RoundCase{41, 20},
                                         RoundCase{1, 1}, RoundCase{0, 0}, RoundCase{-3, 0}));

// 1000 uF at 300 V into 400 uH: the bank holds 45 J, the current stays below 474.3 A.
RunSetup setup() {
  RunSetup s;
  s.capacity = 1000;
  s.cap_voltage = 300;
  s.open_inductance = 400;
  return s;
}

struct AccuracyCase {
  const char* name;
  double stored;   // J, the most the run held
  double current;  // A, the largest in magnitude
  double energy_error;
  bool diverged;
};

class Accuracy : public testing::TestWithParam<AccuracyCase> {};

TEST_P(Accuracy, ComparesTheRunWithWhatThePassiveCircuitCan) {
  const AccuracyCase& c = GetParam();
  const RunAccuracy accuracy = run_accuracy(setup(), c.stored, c.current);
  EXPECT_NEAR(accuracy.energy_error, c.energy_error, 1e-9);
  EXPECT_EQ(accuracy.diverged, c.diverged);
  // The natural period 2 pi sqrt(400e-6 * 1e-3) is 3974 us: a hundredth, down to 1-2-5.
  EXPECT_DOUBLE_EQ(accuracy.suggested_timestep_us, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Accuracy,
    testing::Values(AccuracyCase{"Followed", 44.9, 250, 0, false},
                    AccuracyCase{"ReversedCurrentFollowed", 45, -474, 0, false},
                    AccuracyCase{"CoarseEnergy", 45 * 1.03, 250, 3, false},
                    AccuracyCase{"DivergedEnergy", 45 * 1.2, 250, 20, true},
                    AccuracyCase{"DivergedCurrent", 45, -474.3416490252569 * 1.06, 6, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AccuracyText, SaysDivergedOrCoarseOrNothing) {
  EXPECT_EQ(run_accuracy_text({12, true, 0.2}),
            "Run diverged: the time step is too coarse for this circuit; try .2 us or less");
  EXPECT_EQ(run_accuracy_text({3.57, false, 20}),
            "Coarse time step: energy error 3.5 %; try 20 us or less");
  EXPECT_EQ(run_accuracy_text({0.9, false, 20}), std::nullopt);
}

}  // namespace
}  // namespace tarvik
