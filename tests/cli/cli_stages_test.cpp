// A gun of several stages on the command line: each stage's part in the run as the engine
// gives it, the stage shown, every stage's samples and the design file of a gun.

#include <gtest/gtest.h>

#include <QJsonArray>

#include "cli_fixture.h"
#include "core/design.h"
#include "json_writer.h"
#include "session/design_application.h"
#include "session/design_session.h"
#include "sim/gun.h"

namespace tarvik::cli {
namespace {

// Stage 1 after the same edits as the command line's, the way a user makes them.
DesignSession projectile_session() {
  DesignSession session;
  session.start();
  Design edits;
  edits.set(design_keys::kProjectile, design_words::kOn);
  apply_design(session, edits);
  session.use(DesignWindow::simulation);
  return session;
}

// Two stages built by hand from two single-stage sessions: the second is stage 1 with another
// bank voltage, one winding length and the gap further on, fired where the projectile
// stands before it as it stood before stage 1.
GunResult two_stage_gun() {
  DesignSession first = projectile_session();
  DesignSession second = first;
  Design voltage;
  voltage.set("voltage", "250");
  apply_design(second, voltage);
  const Design design = read_design(first);
  const double position_mm = std::stod(*design.value("winding-length-cm")) * 10 + 10;
  const double trigger_mm = position_mm + std::stod(*design.value("start-position-mm"));
  const GunSetup gun{run_setup(first.store(), first.redraw_inputs()),
                     {GunStage{run_setup(second.store(), second.redraw_inputs()),
                               position_mm / 1000,
                               {StageTrigger::Kind::position, trigger_mm, 0}}}};
  class Nowhere final : public GunSink {
    void on_sample(const GunSample&) override {}
  } nowhere;
  return simulate_gun(gun, nowhere);
}

TEST(CliStages, EachStagesPartIsTheEnginesForTheSameGun) {
  const CliResult result =
      run({"--stages", "2", "--projectile", "--stage2-voltage", "250", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonArray stages = result.json().value("stages").toArray();
  const GunResult gun = two_stage_gun();
  ASSERT_EQ(stages.size(), 2);
  ASSERT_TRUE(gun.stages[1].fired_us.has_value());
  for (qsizetype i = 0; i < stages.size(); ++i) {
    const QJsonObject stage = stages[i].toObject();
    const StageResult& expected = gun.stages[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(stage.value("stage").toInt(), i + 1);
    EXPECT_EQ(stage.value("fired-us").toDouble(), expected.fired_us.value_or(-1));
    EXPECT_EQ(stage.value("peak-current").toDouble(), expected.run.summary.peak_current);
    EXPECT_EQ(stage.value("bank-energy-used").toDouble(), expected.bank_energy_used);
    EXPECT_EQ(stage.value("energy-to-projectile").toDouble(), expected.energy_to_projectile);
    EXPECT_EQ(stage.value("conduction-losses").toDouble(), expected.conduction_losses);
    EXPECT_EQ(stage.value("peak-switch-voltage").toDouble(),
              expected.run.summary.peak_switch_voltage);
  }
}

// The gun's quantities count every bank and every circuit, not the first stage's alone.
TEST(CliStages, TheQuantitiesAreTheWholeGuns) {
  const CliResult result = run({"--stages", "3", "--projectile", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject json = result.json();
  const QJsonObject quantities = json.value("quantities").toObject();
  double used = 0;
  double to_projectile = 0;
  for (const QJsonValue stage : json.value("stages").toArray()) {
    used += stage.toObject().value("bank-energy-used").toDouble();
    to_projectile += stage.toObject().value("energy-to-projectile").toDouble();
  }
  EXPECT_DOUBLE_EQ(quantities.value("energy-consumption").toDouble(), used);
  const double gain = used - quantities.value("conduction-losses").toDouble();
  EXPECT_NEAR(gain, to_projectile, 0.01 * std::abs(to_projectile));
  EXPECT_NEAR(quantities.value("efficiency").toDouble(), 100 * gain / used, 1e-9);
  const QJsonObject single = run({"--projectile", "--json"}).json().value("quantities").toObject();
  EXPECT_GT(quantities.value("energy-consumption").toDouble(),
            2 * single.value("energy-consumption").toDouble());
}

// A sweep's point reports the gun's quantities as the run's own JSON does.
TEST(CliStages, ASweepPointReportsTheWholeGunsQuantities) {
  const CliResult sweep = run({"--stages", "2", "--projectile", "--sweep", "voltage=300:300:1",
                               "--quantity", "energy-consumption"});
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  const CliResult json = run({"--stages", "2", "--projectile", "--json"});
  const double consumed =
      json.json().value("quantities").toObject().value("energy-consumption").toDouble();
  EXPECT_EQ(lines_of(sweep.out).at(1), "300," + shortest_number(consumed));
}

TEST(CliStages, AStageNeverFiredHasNoFiringTime) {
  const CliResult result =
      run({"--stages", "2", "--projectile", "--stage2-trigger", "position:5000", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject second = result.json().value("stages").toArray()[1].toObject();
  EXPECT_TRUE(second.value("fired-us").isNull());
  EXPECT_EQ(second.value("peak-current").toDouble(), 0);
}

// The store, the run and the circuit's texts are the stage shown; the projectile's the gun's.
TEST(CliStages, TheShownStageIsWhatTheStoreAndTheRunDescribe) {
  const std::vector<std::string> gun = {"--stages",         "2",   "--projectile",
                                        "--stage2-voltage", "250", "--json"};
  std::vector<std::string> shown = gun;
  shown.insert(shown.end(), {"--show-stage", "2"});
  const QJsonObject first = run(gun).json();
  const QJsonObject second = run(shown).json();
  const QJsonArray stages = second.value("stages").toArray();
  EXPECT_EQ(stages, first.value("stages").toArray());
  EXPECT_EQ(second.value("run").toObject().value("PeakCurrent"),
            stages[1].toObject().value("peak-current"));
  EXPECT_EQ(first.value("run").toObject().value("PeakCurrent"),
            stages[0].toObject().value("peak-current"));
  EXPECT_EQ(second.value("store").toObject().value("CapVoltage").toDouble(), 250);
  EXPECT_NE(second.value("circuit_texts"), first.value("circuit_texts"));
  EXPECT_EQ(second.value("projectile_texts"), first.value("projectile_texts"));
}

TEST(CliStages, TheSamplesHoldEveryStagesCurrentAndVoltage) {
  const ScratchFolder folder;
  const std::string file = folder.file("s.csv");
  const CliResult result = run({"--stages", "3", "--timescale-us", "200", "--samples", file});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = lines_of(file_contents(file));
  ASSERT_EQ(lines.size(), 201u);
  EXPECT_EQ(lines[0],
            "t_s,current_A,voltage_V,speed_m_s,force_N,position_m,current_2_A,voltage_2_V,"
            "current_3_A,voltage_3_V");
  for (const std::string& line : lines) {
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 9) << line;
  }
}

// An older program keeps opening a design of one stage; a gun needs the later version.
TEST(CliStages, OnlyAGunIsSavedAsTheLaterVersion) {
  const ScratchFolder folder;
  const std::string one = folder.file("one.tarvik");
  const std::string two = folder.file("two.tarvik");
  ASSERT_EQ(run({"--stages", "1", "--save", one}).status, 0);
  ASSERT_EQ(run({"--stages", "2", "--stage2-trigger", "time:40", "--save", two}).status, 0);
  EXPECT_NE(file_contents(one).find("\"version\": 1,"), std::string::npos);
  EXPECT_EQ(file_contents(one).find("\"stages\""), std::string::npos);
  const std::string gun = file_contents(two);
  EXPECT_NE(gun.find("\"version\": 2,"), std::string::npos);
  // Stage keys stand in the stages alone, one "turns" per stage.
  std::size_t turns = 0;
  for (std::size_t at = gun.find("\"turns\""); at != std::string::npos;
       at = gun.find("\"turns\"", at + 1)) {
    ++turns;
  }
  EXPECT_EQ(turns, 2u);
  EXPECT_NE(gun.find("\"trigger\": \"time:40\""), std::string::npos);
  EXPECT_NE(gun.find("\"position-mm\": \"40\""), std::string::npos);
}

}  // namespace
}  // namespace tarvik::cli
