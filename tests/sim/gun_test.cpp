/*
 * Runs guns of one to four stages through simulate_gun and holds them against the single-stage
 * simulate, an energy balance and the triggers' own conditions. stage_setup makes a stage from the
 * default store, gun_of puts later stages behind the first, and RecordingGunSink keeps the samples
 * so that a test can look up the state at the moment a stage closed. Positions and coil places are
 * in metres from the first coil, but position triggers are in millimetres; the sink's times are in
 * seconds, but firing times are in microseconds.
 */
#include "sim/gun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "default_store.h"
#include "recording_sink.h"
#include "sim/run_setup.h"

namespace tarvik {
namespace {

using Kind = StageTrigger::Kind;

// Every step of a gun's run.
class RecordingGunSink : public GunSink {
 public:
  void on_sample(const GunSample& sample) override {
    times.push_back(sample.time);
    speeds.push_back(sample.speed);
    positions.push_back(sample.position);
    stages.emplace_back(sample.stages.begin(), sample.stages.end());
  }

  // The four vectors grow by one entry per sample, so one index names the same step in all of
  // them; stages[i][0] is the first coil at step i.
  std::vector<double> times;
  std::vector<double> speeds;
  std::vector<double> positions;
  std::vector<std::vector<StageSample>> stages;
};

// The default coil with the projectile on, by default behind a thyristor, whose current dies
// away after its first half wave, over `timescale_us`.
RunSetup stage_setup(const std::string& timescale_us, int code = 1,
                     const std::string& timestep_us = "1") {
  Store store = testing::default_store();
  store.NoProjectile = false;
  store.Topology = code;
  RunInputs inputs;
  inputs.timescale_text = timescale_us;
  inputs.timestep_text = timestep_us;
  return run_setup(store, parse_inputs(inputs));
}

GunSetup gun_of(const RunSetup& first, std::vector<GunStage> later) {
  return GunSetup{first, std::move(later)};
}

// The comparisons are exact, without a tolerance: a gun with no later stages must do the same
// arithmetic as simulate, so even a changed order of floating-point operations in one of them can
// show up here.
TEST(Gun, OneStageIsTheSingleStageRun) {
  const RunSetup setup = stage_setup("5000");
  testing::RecordingSink single_sink;
  const RunResult single = simulate(setup, single_sink);
  RecordingGunSink sink;
  const GunResult gun = simulate_gun(gun_of(setup, {}), sink);

  ASSERT_EQ(gun.stages.size(), 1u);
  EXPECT_EQ(gun.stages[0].run.summary, single.summary);
  EXPECT_EQ(gun.exit_speed, single.outcome.proj_speed);
  ASSERT_EQ(sink.times.size(), single_sink.samples.size());
  for (std::size_t i = 0; i < sink.times.size(); ++i) {
    EXPECT_EQ(sink.stages[i][0].current, single_sink.samples[i].current);
    EXPECT_EQ(sink.speeds[i], single_sink.samples[i].speed);
  }
}

struct NeverCase {
  const char* name;
  StageTrigger trigger;
};

class NeverReached : public ::testing::TestWithParam<NeverCase> {};

// The second coil stands 40 mm on, but its trigger is not met within the 5000 us. The first stage
// must come out to the last bit as if alone, and the waiting one must keep its whole bank voltage,
// which its open switch holds off.
TEST_P(NeverReached, StageChangesNothing) {
  const RunSetup setup = stage_setup("5000", 2);
  testing::RecordingSink single_sink;
  const RunResult single = simulate(setup, single_sink);
  RecordingGunSink sink;
  const GunResult gun =
      simulate_gun(gun_of(setup, {GunStage{setup, 0.04, GetParam().trigger}}), sink);

  ASSERT_EQ(gun.stages.size(), 2u);
  const RunSummary& first = gun.stages[0].run.summary;
  EXPECT_EQ(first.peak_current, single.summary.peak_current);
  EXPECT_EQ(first.peak_force, single.summary.peak_force);
  EXPECT_EQ(first.peak_inductance, single.summary.peak_inductance);
  EXPECT_EQ(first.coil_heat, single.summary.coil_heat);
  EXPECT_EQ(gun.exit_speed, single.outcome.proj_speed);
  EXPECT_EQ(gun.exit_position, single.outcome.proj_position);
  ASSERT_EQ(sink.times.size(), single_sink.samples.size());
  for (std::size_t i = 0; i < sink.times.size(); ++i) {
    ASSERT_EQ(sink.stages[i][0].current, single_sink.samples[i].current) << i;
    ASSERT_EQ(sink.stages[i][0].voltage, single_sink.samples[i].voltage) << i;
    ASSERT_EQ(sink.speeds[i], single_sink.samples[i].speed) << i;
    ASSERT_EQ(sink.stages[i][1].current, 0) << i;
    ASSERT_EQ(sink.stages[i][1].voltage, setup.cap_voltage) << i;
  }

  const StageResult& never = gun.stages[1];
  EXPECT_FALSE(never.fired_us.has_value());
  EXPECT_EQ(never.run.summary.peak_current, 0);
  EXPECT_EQ(never.bank_energy_used, 0);
  EXPECT_EQ(never.energy_to_projectile, 0);
  EXPECT_EQ(never.conduction_losses, 0);
  EXPECT_EQ(never.run.summary.peak_switch_voltage, setup.cap_voltage);
}

// A trigger gives its kind, a position in mm or a time in us, and a delay in us. The first asks
// for 5 m of travel, the second waits 2000 times the run's length, and the third comes 1000 us too
// late.
INSTANTIATE_TEST_SUITE_P(
    Triggers, NeverReached,
    ::testing::Values(NeverCase{"beyond_the_barrel", {Kind::position, 5000, 0}},
                      NeverCase{"delayed_past_the_end", {Kind::position, -100, 1e7}},
                      NeverCase{"after_the_run", {Kind::time, 6000, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

// The step at whose end the run's clock is `fired_us`, or the start's when it is 0.
std::size_t step_ending_at(const RecordingGunSink& sink, double fired_us) {
  std::size_t best = 0;
  for (std::size_t i = 0; i < sink.times.size(); ++i) {
    // A clock of 0.0015 s compares as 1500 us. The nearest step is taken because the two values
    // may differ by rounding, and the strict comparison keeps the earlier of two equally near.
    if (std::fabs(sink.times[i] * 1000000 - fired_us) <
        std::fabs(sink.times[best] * 1000000 - fired_us)) {
      best = i;
    }
  }
  return best;
}

TEST(Gun, DistantStagesCoupleOnlyThroughTheProjectile) {
  const RunSetup first = stage_setup("40000");
  RecordingGunSink sink;
  const GunResult gun =
      simulate_gun(gun_of(first, {GunStage{first, 0.3, {Kind::position, 270, 0}}}), sink);
  ASSERT_TRUE(gun.stages[1].fired_us.has_value());
  const double fired_us = *gun.stages[1].fired_us;
  ASSERT_GT(fired_us, 0);
  const std::size_t before = step_ending_at(sink, fired_us);
  // The first stage's current is over long before the second closes.
  EXPECT_LT(std::fabs(sink.stages[before][0].current),
            1e-6 * gun.stages[0].run.summary.peak_current);
  EXPECT_GE(sink.positions[before], 0.27);

  // A single-stage run takes over at the firing. Its position counts from its own coil, so 0.27 m
  // in the gun becomes -0.03 m here, and it gets only the time left: a firing at 15000 us would
  // leave 25000 us.
  RunSetup alone = first;
  alone.start_position = sink.positions[before] - 0.3;
  alone.start_speed = sink.speeds[before];
  alone.inputs.timescale_us = 40000 - fired_us;
  testing::RecordingSink alone_sink;
  const RunResult single = simulate(alone, alone_sink);

  EXPECT_GT(gun.exit_speed, sink.speeds[before] * 1.05);
  EXPECT_NEAR(gun.exit_speed, single.outcome.proj_speed, 0.005 * single.outcome.proj_speed);
  EXPECT_NEAR(gun.stages[1].run.summary.peak_current, single.summary.peak_current,
              0.005 * single.summary.peak_current);
}

struct BalanceCase {
  const char* name;
  double second_position;  // m
  // Given to the third stage as well, whose coil stands at twice second_position, so both later
  // stages close together.
  StageTrigger second_trigger;
  int code;
};

class EnergyBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(EnergyBalance, BanksCoverLossesAndWorkAddsUpToKineticGain) {
  const BalanceCase& c = GetParam();
  const RunSetup first = stage_setup("20000", c.code);
  RecordingGunSink sink;
  const GunResult gun =
      simulate_gun(gun_of(first, {GunStage{first, c.second_position, c.second_trigger},
                                  GunStage{first, 2 * c.second_position, c.second_trigger}}),
                   sink);
  ASSERT_TRUE(gun.stop_reason.empty()) << gun.stop_reason;
  double work = 0;
  for (const StageResult& stage : gun.stages) {
    ASSERT_TRUE(stage.fired_us.has_value());
    const double used = stage.bank_energy_used;
    EXPECT_GT(used, 0);
    // The circuit's inductance grows with the projectile's gain without the circuit paying
    // for it, as in the single stage, which lends the circuit up to half the work it does.
    const double given = stage.conduction_losses + stage.energy_to_projectile;
    // With 100 J drawn and 10 J of work, losses and work together may lie between 99 J and 106 J:
    // 1 J either way, and up to 5 J lent.
    EXPECT_GE(given, used - 0.01 * used);
    EXPECT_LE(given, used + 0.01 * used + 0.5 * stage.energy_to_projectile);
    // The stages push one projectile, so only the sum of their work can be held against its
    // kinetic gain.
    work += stage.energy_to_projectile;
  }
  const double half_mass = first.proj_mass / 2;
  const double gain = half_mass * (gun.exit_speed * gun.exit_speed) -
                      half_mass * (first.start_speed * first.start_speed);
  EXPECT_GT(gain, 0);
  EXPECT_NEAR(work, gain, 0.01 * gain);
}

// overlapping_thyristor closes all three stages at 0 us with coils 40 mm apart; delayed_igbt
// closes its later two 200 us after the projectile reaches 10 mm.
INSTANTIATE_TEST_SUITE_P(
    Guns, EnergyBalance,
    ::testing::Values(BalanceCase{"apart_thyristor", 0.1, {Kind::position, 70, 0}, 1},
                      BalanceCase{"overlapping_thyristor", 0.04, {Kind::time, 0, 0}, 1},
                      BalanceCase{"delayed_igbt", 0.05, {Kind::position, 10, 200}, 3},
                      BalanceCase{"timed_half_bridge", 0.05, {Kind::time, 1500, 0}, 5}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Gun, StagesCloseWhenTheirTriggersAreMet) {
  const RunSetup first = stage_setup("20000");
  RecordingGunSink sink;
  const GunResult gun =
      simulate_gun(gun_of(first, {GunStage{first, 0.1, {Kind::time, 300, 0}},
                                  GunStage{first, 0.2, {Kind::position, 50, 0}},
                                  GunStage{first, 0.3, {Kind::position, 50, 400}}}),
                   sink);
  ASSERT_EQ(gun.stages.size(), 4u);
  EXPECT_EQ(gun.stages[0].fired_us, 0);
  // At or after 300 us, within a step.
  ASSERT_TRUE(gun.stages[1].fired_us.has_value());
  // The lower bound gives way by 1e-6 us for rounding in the clock; the upper one allows a single
  // 1 us step.
  EXPECT_GE(*gun.stages[1].fired_us, 300 - 1e-6);
  EXPECT_LT(*gun.stages[1].fired_us, 301);
  // The first step at whose start the projectile stood at or beyond 50 mm.
  ASSERT_TRUE(gun.stages[2].fired_us.has_value());
  // A trigger is judged on the state a step starts from, so the sample that first shows 50 mm or
  // more still has no current in stage 2, and the next one has. Looking at reached - 1 needs a
  // projectile that starts short of 50 mm.
  const std::size_t reached = step_ending_at(sink, *gun.stages[2].fired_us);
  EXPECT_GE(sink.positions[reached], 0.05);
  EXPECT_LT(sink.positions[reached - 1], 0.05);
  EXPECT_EQ(sink.stages[reached][2].current, 0);
  EXPECT_NE(sink.stages[reached + 1][2].current, 0);
  // And 400 us later for the delayed one.
  ASSERT_TRUE(gun.stages[3].fired_us.has_value());
  EXPECT_NEAR(*gun.stages[3].fired_us, *gun.stages[2].fired_us + 400, 1);
}

}  // namespace
}  // namespace tarvik
