// The member "quantities" of a run's document: every quantity of the sweeps, with the value a
// sweep reports for the same design, and null where the run has none.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <set>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "sim/quantity.h"

namespace tarvik::cli {
namespace {

// The quantities that only the projectile's simulation gives a value.
const std::set<std::string> kProjectileQuantities = {"exit-speed", "efficiency", "exit-energy",
                                                     "peak-force", "peak-speed"};

// One design, given by its base options, and one key whose two values are reached by a sweep and
// by two single runs.
struct QuantitiesCase {
  const char* name;
  std::vector<std::string> base;
  const char* key;
  std::vector<const char*> texts;  // the sweep's two points, FROM and TO
  bool projectile;
};

class RunQuantities : public testing::TestWithParam<QuantitiesCase> {};

// The first list is taken by value, so the caller's base options stay unchanged and can be
// extended again for the next run.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The member's names in the order the document writes them.
std::vector<std::string> member_names(const std::string& document) {
  // The names are cut from the raw text because QJsonObject sorts its keys and would lose the
  // written order. The leading brace ties the match to a member that directly follows an object.
  const std::string opening = "},\"quantities\":{";
  const std::size_t start = document.find(opening);
  if (start == std::string::npos) return {};
  const std::size_t begin = start + opening.size();
  // The member holds no nested object, so the first closing brace ends it.
  const std::string member = document.substr(begin, document.find('}', begin) - begin);
  std::vector<std::string> names;
  for (std::size_t at = member.find('"'); at != std::string::npos;) {
    const std::size_t end = member.find('"', at + 1);
    names.push_back(member.substr(at + 1, end - at - 1));
    // The search goes on behind the next comma, which steps over the value. In "a":1,"b":null the
    // first name ends at index 2, the comma is at 5 and the next name opens at 6. After the last
    // name there is no comma, and the search from npos ends the loop.
    at = member.find('"', member.find_first_of(",}", end));
  }
  return names;
}

TEST_P(RunQuantities, HoldTheSweepsValuesOrNull) {
  const QuantitiesCase& row = GetParam();
  // For the row ProjectileOn this gives --projectile --sweep turns=300:340:2 --json --jobs 2. With
  // two points the sweep has just its ends, which are the two texts.
  std::vector<std::string> sweep_args = with(
      row.base,
      {"--sweep", std::string(row.key) + "=" + row.texts.front() + ":" + row.texts.back() + ":2",
       "--json", "--jobs", "2"});
  std::vector<std::string> names;
  // Every quantity of the table is asked for, so one added there later is covered without a change
  // here.
  for (const QuantityRow& quantity : quantity_table()) {
    names.emplace_back(quantity.name);
    sweep_args = with(sweep_args, {"--quantity", names.back()});
  }
  const CliResult sweep = run(sweep_args);
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  const QJsonArray points = sweep.json().value("sweep").toArray();
  ASSERT_EQ(points.size(), static_cast<qsizetype>(row.texts.size()));

  for (std::size_t i = 0; i < row.texts.size(); ++i) {
    // The same point as a run of its own, for example --projectile --turns 300 --json.
    const CliResult single =
        run(with(row.base, {"--" + std::string(row.key), row.texts[i], "--json"}));
    ASSERT_EQ(single.status, 0) << single.err;
    EXPECT_EQ(member_names(single.out), names) << "right after run, in the table's order";
    const QJsonObject quantities = single.json().value("quantities").toObject();
    const QJsonObject point = points[static_cast<qsizetype>(i)].toObject();
    for (const std::string& name : names) {
      const QString key = QString::fromStdString(name);
      const QJsonValue value = quantities.value(key);
      const QJsonValue swept = point.value(key);
      // Without the projectile these quantities must be null whatever the sweep reports, so this
      // case comes before the look at the swept value.
      if (!row.projectile && kProjectileQuantities.contains(name)) {
        // A missing member would be undefined and not null, so this also proves that the name is
        // written.
        EXPECT_TRUE(value.isNull()) << name << " at " << row.texts[i];
      } else if (swept.isNull()) {
        EXPECT_TRUE(value.isNull()) << name << " at " << row.texts[i] << ": no value swept";
      } else {
        ASSERT_TRUE(value.isDouble()) << name << " at " << row.texts[i];
        // Both numbers come from the same calculation and must agree to the last bit, so no
        // tolerance is given.
        EXPECT_EQ(value.toDouble(), swept.toDouble()) << name << " at " << row.texts[i];
      }
    }
  }
}

// In NothingConsumed the first voltage is 0, so the bank holds no energy and a ratio to the energy
// used has nothing to divide by.
INSTANTIATE_TEST_SUITE_P(
    Rows, RunQuantities,
    testing::Values(QuantitiesCase{"ProjectileOn", {"--projectile"}, "turns", {"300", "340"}, true},
                    QuantitiesCase{"ProjectileOff", {}, "turns", {"300", "340"}, false},
                    QuantitiesCase{"HalfBridgeSwitchedOff",
                                   {"--projectile", "--topology", "4", "--time-off-us", "300"},
                                   "voltage",
                                   {"200", "400"},
                                   true},
                    QuantitiesCase{
                        "NothingConsumed", {"--projectile"}, "voltage", {"0", "100"}, true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tarvik::cli
