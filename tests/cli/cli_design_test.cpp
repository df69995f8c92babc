// The design in the command line's outputs, and the edits its options make.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <fstream>
#include <set>

#include "cli_fixture.h"
#include "core/design.h"

namespace tarvik::cli {
namespace {

QJsonObject design_of(const CliResult& result) {
  return result.json().value("design").toObject();
}

// The view carries its own length, so the key is built from data and size. A value that is not a
// JSON string reads as empty: turns written as the number 320 would fail against "320".
std::string text(const QJsonObject& object, std::string_view key) {
  return object.value(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())))
      .toString()
      .toStdString();
}

TEST(CliDesign, HoldsEveryKeyOfTheTableAndNoOther) {
  const CliResult result = run({"--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject design = design_of(result);
  std::set<std::string> keys;
  for (const DesignField& field : design_fields()) {
    keys.emplace(field.key);
    EXPECT_TRUE(design.contains(
        QString::fromUtf8(field.key.data(), static_cast<qsizetype>(field.key.size()))))
        << field.key;
  }
  // With every table key found above, equal sizes leave no room for a member the table does not
  // name.
  EXPECT_EQ(static_cast<std::size_t>(design.size()), keys.size());
}

TEST(CliDesign, ComesAfterTheForcingTexts) {
  const CliResult result = run({"--json"});
  // The order is looked for in the raw text because a parsed QJsonObject keeps its keys sorted and
  // would lose it. A missing forcing member gives npos, the largest position, which fails the
  // first comparison.
  const auto forcing = result.out.find("\"forcing\":");
  const auto design = result.out.find("\"design\":");
  const auto run_member = result.out.find("\"run\":");
  ASSERT_NE(design, std::string::npos);
  EXPECT_LT(forcing, design);
  EXPECT_LT(design, run_member);
}

// args leaves out --json, which the test adds. shown names only the keys a case is about, each
// with the exact text expected in the design.
struct DesignCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::pair<const char*, const char*>> shown;
};

class CliDesignValues : public testing::TestWithParam<DesignCase> {};

TEST_P(CliDesignValues, ReadBackAfterTheOptions) {
  std::vector<std::string> args = GetParam().args;
  args.push_back("--json");
  const CliResult result = run(args);
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject design = design_of(result);
  for (const auto& [key, value] : GetParam().shown) EXPECT_EQ(text(design, key), value) << key;
}

// The values are the fields' texts after the edit, which may differ from what was typed. A
// resistance of 0.25 reads back as " .25" with a leading space, 1.25e3 as 1250 and a timestep of 0
// as 0.1, while the comma in 0,5 stays. Choosing topology 2 alone also makes the switch field 10.
// GoogleTest needs the names the lambda returns to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Options, CliDesignValues,
    testing::Values(DesignCase{"Defaults",
                               {},
                               {{"turns", "320"},
                                {"measured-values", "off"},
                                {"graph", "hidden"},
                                {"topology", "0"},
                                {"projectile", "off"},
                                {"model", "polynomial"},
                                {"time-off-us", ""}}},
                    DesignCase{"TurnsAndTopology",
                               {"--turns", "330", "--topology", "2"},
                               {{"turns", "330"}, {"topology", "2"}, {"switch", "10"}}},
                    DesignCase{"MeasuredValues",
                               {"--measured-resistance-ohm", "0.25"},
                               {{"measured-values", "on"}, {"measured-resistance-ohm", " .25"}}},
                    DesignCase{"ProjectileAndModel",
                               {"--projectile", "--model", "tanh", "--friction", "0,5"},
                               {{"projectile", "on"}, {"model", "tanh"}, {"friction", "0,5"}}},
                    DesignCase{"SwitchOff",
                               {"--topology", "3", "--time-off-us", "1.25e3"},
                               {{"topology", "3"}, {"time-off-us", "1250"}}},
                    DesignCase{"TimestepRule", {"--timestep-us", "0"}, {{"timestep-us", "0.1"}}}),
    [](const testing::TestParamInfo<DesignCase>& c) { return std::string(c.param.name); });

TEST(CliDesign, HoldsTheCurveAsTextPairs) {
  ScratchFolder folder;
  const std::string curve = folder.file("curve.csv");
  {
    // The inner scope closes the file, so its rows are flushed before the command line opens it.
    std::ofstream file(curve);
    // Row 10 is "100 , 0.10" and must come back as "100" and "0.10". Going through a number would
    // turn the second into 0.1, and the spaces round the comma must be gone.
    for (int i = 0; i < 39; ++i) file << i * 10 << " , 0." << i << "\n";
  }
  const CliResult result = run({"--json", "--bh-curve", curve});
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonArray points = design_of(result).value("bh-curve").toArray();
  ASSERT_EQ(points.size(), 39);
  for (int i = 0; i < 39; ++i) {
    const QJsonArray point = points.at(i).toArray();
    ASSERT_EQ(point.size(), 2);
    EXPECT_EQ(point.at(0).toString().toStdString(), std::to_string(i * 10));
    EXPECT_EQ(point.at(1).toString().toStdString(), "0." + std::to_string(i));
  }
}

TEST(CliHelp, ListsEveryOptionOfTheDesignTableInItsOrder) {
  const CliResult result = run({"--help"});
  ASSERT_EQ(result.status, 0);
  std::size_t previous = 0;
  for (const DesignField& field : design_fields()) {
    if (field.option == OptionForm::none) {
      // The space after the key keeps a longer option that begins with the same letters from
      // counting as a match.
      EXPECT_EQ(result.out.find("--" + std::string(field.key) + " "), std::string::npos);
      continue;
    }
    std::string usage = "  --" + std::string(field.key);
    if (!field.placeholder.empty()) usage += " " + std::string(field.placeholder);
    // The search starts at the top each time, so an option listed out of order is found before the
    // previous one and fails the comparison below.
    const auto at = result.out.find(usage);
    ASSERT_NE(at, std::string::npos) << usage;
    EXPECT_GT(at, previous) << usage;
    // Searching from the usage onwards means that a help text standing only above its option does
    // not count.
    EXPECT_NE(result.out.find(std::string(field.help), at), std::string::npos) << field.help;
    previous = at;
  }
}

// What the edits leave behind: the redraws they cause and the store values they set.
struct EditsCase {
  const char* name;
  std::vector<std::string> args;
  int redraws;
  std::vector<std::pair<const char*, double>> store;
};

class CliEdits : public testing::TestWithParam<EditsCase> {};

TEST_P(CliEdits, RedrawAndStoreAsTheUsersEdits) {
  ScratchFolder folder;
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args) {
    // CURVE stands for a file that cannot be named until the scratch folder exists. arg is a
    // reference, so the path takes its place in the list, and the stream closes at the end of this
    // pass, before the run reads the file.
    if (arg != "CURVE") continue;
    arg = folder.file("curve.csv");
    std::ofstream file(arg);
    for (int i = 0; i < 39; ++i) file << i * 100 << ", " << i * 0.05 << "\n";
  }
  args.push_back("--json");
  const CliResult result = run(args);
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject json = result.json();
  EXPECT_EQ(json.value("redraws").toInt(), GetParam().redraws);
  const QJsonObject store = json.value("store").toObject();
  for (const auto& [name, value] : GetParam().store) {
    EXPECT_DOUBLE_EQ(store.value(name).toDouble(), value) << name;
  }
}

// A line without options redraws 3 times, and the count does not simply grow by one per option:
// turns with topology 2 gives 8, the two measured values only 4. Store values may be in another
// unit than the option: --switch 900 is stored as 0.9 and --esr-mohm 20 as 0.02, while
// --time-off-us 1500 stays 1500. Some are replaced: 0 turns become 1, and a maximum speed of -5
// leaves SpeedMin at 5. Topology 5 without --switch stores a drop of 1.4.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CliEdits,
    testing::Values(EditsCase{"Start", {}, 3, {{"Turns", 320}, {"TimeOff", 10000}}},
                    EditsCase{"TurnsAndTopology",
                              {"--turns", "330", "--topology", "2"},
                              8,
                              {{"Turns", 330}, {"Topology", 2}, {"SwitchDrop", 0.01}}},
                    EditsCase{"ReplacedTexts",
                              {"--turns", "0", "--wire-diameter-mm", "0", "--capacity-uf", "0"},
                              9,
                              {{"Turns", 1}, {"Capacity", 1}, {"ForcedInductance", 0.001}}},
                    EditsCase{
                        "MeasuredValues",
                        {"--measured-inductance-uh", "50", "--measured-resistance-ohm", "0.2"},
                        4,
                        {{"ForcedInductance", 50}, {"ForcedResistance", 0.2}}},
                    EditsCase{"Timing", {"--timestep-us", "0", "--timescale-us", "300"}, 6, {}},
                    EditsCase{"DialogValues",
                              {"--topology", "1", "--switch", "900", "--diode-mv", "700",
                               "--esr-mohm", "20", "--snubber-mohm", "33"},
                              10,
                              {{"Topology", 1},
                               {"SwitchDrop", 0.9},
                               {"DiodeDrop", 0.7},
                               {"Esr", 0.02},
                               {"SnubberResistance", 0.033}}},
                    EditsCase{"SwitchOffAndCursor",
                              {"--topology", "4", "--switch", "5", "--time-off-us", "1500",
                               "--cursor-us", "1000"},
                              10,
                              {{"Topology", 4}, {"SwitchDrop", 0.005}, {"TimeOff", 1500}}},
                    EditsCase{"ProjectileFields",
                              {"--projectile", "--proj-mass-g", "0,7", "--max-force", "0",
                               "--max-speed", "-5", "--friction", "2"},
                              10,
                              {{"ProjMass", 0}, {"SpeedMin", 5}, {"ForceMin", 0}}},
                    EditsCase{"CustomCurve",
                              {"--projectile", "--model", "custom", "--bh-curve", "CURVE",
                               "--topology", "5", "--time-off-us", "2000"},
                              9,
                              {{"Topology", 5}, {"SwitchDrop", 1.4}, {"TimeOff", 2000}}}),
    [](const testing::TestParamInfo<EditsCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace tarvik::cli
