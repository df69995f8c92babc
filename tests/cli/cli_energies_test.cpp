// Energies are energies: a reversed bank is its design's mirror, and a run without the
// projectile has no projectile figures.

#include <gtest/gtest.h>

#include <QJsonArray>

#include "cli_fixture.h"

namespace tarvik::cli {
namespace {

QJsonObject quantities_of(const CliResult& result) {
  return result.json().value("quantities").toObject();
}

// On the damped circuit the current and the capacitor's voltage change sign with the bank's;
// the force follows the current's square, so the motion and every energy stay the same.
TEST(CliEnergies, AReversedBankIsItsDesignsMirror) {
  const CliResult forward = run({"--voltage", "300", "--projectile", "--json"});
  const CliResult reversed = run({"--voltage", "-300", "--projectile", "--json"});
  ASSERT_EQ(reversed.status, 0) << reversed.err;
  const QJsonObject f = quantities_of(forward);
  const QJsonObject r = quantities_of(reversed);
  for (const char* name : {"exit-speed", "exit-energy", "peak-force", "energy-consumption",
                           "conduction-losses", "efficiency"}) {
    EXPECT_DOUBLE_EQ(r.value(name).toDouble(), f.value(name).toDouble()) << name;
  }
  EXPECT_DOUBLE_EQ(r.value("peak-current").toDouble(), -f.value("peak-current").toDouble());
  EXPECT_LT(r.value("peak-current").toDouble(), -200);
  const double consumed = r.value("energy-consumption").toDouble();
  EXPECT_GT(consumed, 0);
  EXPECT_LE(consumed, 45);  // the bank's energy: 1000 uF at 300 V
  EXPECT_GT(r.value("efficiency").toDouble(), 0);
  EXPECT_LT(r.value("efficiency").toDouble(), 100);
  // The estimates are the mirror too, so nothing about them is meaningless.
  EXPECT_EQ(reversed.json().value("coil").toObject().value("Notes").toString(), "Notes: Ok");
}

TEST(CliEnergies, AnEstimateAgainstTheBanksVoltageStaysMeaningless) {
  const CliResult result = run({"--conductivity", "-5.8", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(
      result.json().value("coil").toObject().value("Notes").toString().contains("meaningless"));
}

// A projectile that enters fast and is braked gives its energy to the circuit: the losses are
// what the bank gave plus that.
TEST(CliEnergies, ABrakedProjectileAddsToTheLosses) {
  const CliResult result =
      run({"--projectile", "--start-speed", "10", "--start-position-mm", "0", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject q = quantities_of(result);
  const double exit_speed = q.value("exit-speed").toDouble();
  ASSERT_LT(exit_speed * exit_speed, 10.0 * 10.0);
  const double gained = 0.006 * (exit_speed * exit_speed - 10.0 * 10.0) / 2;
  EXPECT_LT(gained, 0);
  EXPECT_NEAR(q.value("conduction-losses").toDouble(),
              q.value("energy-consumption").toDouble() - gained, 1e-9);
}

TEST(CliEnergies, ASweepWithoutTheProjectileHasNoProjectileFigures) {
  const CliResult csv = run({"--sweep", "turns=200:400:3", "--quantity", "peak-speed", "--quantity",
                             "exit-speed", "--quantity", "peak-current"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> lines = lines_of(csv.out);
  ASSERT_EQ(lines.size(), 4u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].find(",,,") != std::string::npos) << lines[i];
    EXPECT_FALSE(lines[i].ends_with(",")) << lines[i];
  }
  const CliResult json = run({"--sweep", "turns=200:400:2", "--quantity", "exit-speed", "--json"});
  for (const QJsonValue row : json.json().value("sweep").toArray()) {
    EXPECT_TRUE(row.toObject().value("exit-speed").isNull());
  }
}

// 100 turns on 1 uF oscillate with a period of about 31 us, which a 1 us step cannot follow:
// the run's energy grows without bound, and it says so instead of showing figures.
TEST(CliEnergies, ARunTheTimeStepCannotFollowIsCalledDiverged) {
  const CliResult result =
      run({"--turns", "100", "--capacity-uf", "0,7", "--projectile", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject document = result.json();
  const QJsonObject members = document.value("run").toObject();
  EXPECT_TRUE(members.value("diverged").toBool());
  EXPECT_GT(members.value("energy-error").toDouble(), 10);
  for (const QJsonValue value : document.value("quantities").toObject()) {
    EXPECT_TRUE(value.isNull());
  }
  const char* said =
      "Run diverged: the time step is too coarse for this circuit; try .2 us or less";
  for (const char* graph : {"circuit_texts", "projectile_texts"}) {
    bool says = false;
    for (const QJsonValue line : document.value(graph).toArray()) {
      const QString text = line.toObject().value("text").toString();
      says = says || text == said;
      EXPECT_FALSE(text.contains("E+")) << text.toStdString();
    }
    EXPECT_TRUE(says) << graph;
  }
  EXPECT_EQ(document.value("coil").toObject().value("Notes").toString(), said);
  const CliResult sweep =
      run({"--turns", "100", "--sweep", "capacity-uf=0.7:1000:2", "--quantity", "peak-current"});
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  const std::vector<std::string> lines = lines_of(sweep.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "0.7,");
  EXPECT_FALSE(lines[2].ends_with(","));
}

TEST(CliEnergies, AFollowedRunSaysNothingOfItsStep) {
  const QJsonObject members = run({"--projectile", "--json"}).json().value("run").toObject();
  EXPECT_FALSE(members.value("diverged").toBool());
  EXPECT_LT(members.value("energy-error").toDouble(), 1e-6);
}

}  // namespace
}  // namespace tarvik::cli
