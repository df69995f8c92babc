// Sweeps and the optimiser on the command line: every point equals the single run of its
// design bit for bit, and the table and the best design come out as promised.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "cli_fixture.h"
#include "cli_report.h"
#include "core/number_text.h"
#include "session/design_application.h"
#include "sweep/session_points.h"
#include "sweep_command.h"

namespace tarvik::cli {
namespace {

// A point's session draws nothing, so its document has no places for the graphs' texts.
std::string json_of(const DesignSession& session) {
  return json_document(session, {}, std::nullopt);
}

// The document without the places of the graphs' texts, which a point that draws nothing
// does not work out; every other member must still agree.
QJsonObject without_text_places(const std::string& document) {
  // Documents are compared as parsed objects, so the order of the members plays no part in this
  // comparison.
  QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(document)).object();
  object.remove("circuit_surface");
  object.remove("projectile_surface");
  for (const char* group : {"circuit_texts", "projectile_texts"}) {
    QJsonArray lines = object.value(group).toArray();
    // QJsonValueRef refers to the element inside the array, so the assignment at the end of the
    // loop body changes the array itself.
    for (QJsonValueRef line : lines) {
      // toObject() gives a copy; removing members from it has no effect on the array until it is
      // assigned back.
      QJsonObject text = line.toObject();
      for (const char* place : {"x", "y", "width", "height"}) text.remove(place);
      line = text;
    }
    // The array is a copy too and has to be put back into the object.
    object.insert(group, lines);
  }
  return object;
}

// Each quantity as its shortest text, so that no value (NaN) compares equal to itself.
std::vector<std::string> texts_of(const Quantities& quantities) {
  // Two NaN doubles are unequal even when both sides agree, while their texts are the same.
  std::vector<std::string> texts;
  for (const double value : quantities) texts.push_back(shortest_text(value));
  return texts;
}

// A base design given as options and the points tried on it, each a list of keys with their texts.
struct PointCase {
  const char* name;
  std::vector<std::string> base;
  // The points typed one after another into the same session; each key comes after every
  // base option in the fixed order, so the single run types it last too.
  std::vector<std::vector<std::pair<const char*, const char*>>> points;
};

// Compares points worked out by reused sessions with runs that start from nothing.
class SweepPoints : public testing::TestWithParam<PointCase> {};

TEST_P(SweepPoints, EqualTheSingleRunOfTheirDesignBitForBit) {
  const PointCase& row = GetParam();
  // One object serves all points of the row, so anything that an earlier point left behind would
  // show up as a difference in a later one.
  const SessionPoints points(sweep_base(parse_options(row.base)), 2);
  for (const auto& texts : row.points) {
    // The design holds just the keys that differ from the base, while the argument list repeats
    // the base options and adds the same keys behind them.
    Design point;
    std::vector<std::string> single = row.base;
    std::string named;
    for (const auto& [key, text] : texts) {
      point.set(key, text);
      single.push_back("--" + std::string(key));
      single.push_back(text);
      // Names the point in a failure message, for example "voltage=250 capacity-uf=680 ".
      named += std::string(key) + "=" + text + " ";
    }
    single.push_back("--json");
    const CliResult fresh = run(single);
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    // The whole document: store, coil and dialog texts, design, run, result texts, redraws.
    EXPECT_EQ(without_text_places(json_of(points.run(point))), without_text_places(fresh.out))
        << named;
    // evaluate() takes a list of points and gives one set of quantities for each; it must agree
    // with the quantities read from the session that run() returns.
    EXPECT_EQ(texts_of(points.evaluate({point}).front()),
              texts_of(session_quantities(points.run(point))))
        << named;
  }
  // The base itself is never edited.
  std::vector<std::string> base = row.base;
  // This comes after all the points, so an edit that leaked into the base would be seen here.
  base.push_back("--json");
  EXPECT_EQ(without_text_places(json_of(points.base())), without_text_places(run(base).out));
}

// The rows include values at or past the edge, such as -5 turns, a voltage of 0 and a mass of 0,
// since a point must also match the single run where the design is refused or gives nothing. In
// start_position the middle value comes last, so the points do not simply move in one direction.
INSTANTIATE_TEST_SUITE_P(
    Rows, SweepPoints,
    testing::Values(
        PointCase{"turns", {}, {{{"turns", "300"}}, {{"turns", "320"}}, {{"turns", "-5"}}}},
        PointCase{"capacitor",
                  {"--turns", "330"},
                  {{{"voltage", "250"}, {"capacity-uf", "680"}}, {{"voltage", "0"}}}},
        PointCase{"start_position",
                  {"--projectile"},
                  {{{"start-position-mm", "-25"}},
                   {{"start-position-mm", "-40"}},
                   {{"start-position-mm", "-30"}}}},
        PointCase{"projectile_mass",
                  {"--turns", "280", "--topology", "2", "--projectile"},
                  {{{"proj-mass-g", "4"}, {"start-speed", "2"}}, {{"proj-mass-g", "0"}}}},
        PointCase{"measured", {"--measured-inductance-uh", "500"}, {{{"timestep-us", "2"}}}}),
    [](const auto& row) { return std::string(row.param.name); });

// A missing name gives 0 here, not an error.
double store_number(const CliResult& result, const char* name) {
  return result.json().value("store").toObject().value(name).toDouble();
}

TEST(SweepTable, OneRowPerPointWithTheSingleRunsNumbers) {
  // Three points from -40 to -20 lie 10 apart, which gives -40, -30 and -20.
  const CliResult sweep =
      run({"--projectile", "--sweep", "start-position-mm=-40:-20:3", "--quantity", "exit-speed",
           "--quantity", "peak-speed", "--jobs", "2"});
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  const std::vector<std::string> lines = lines_of(sweep.out);
  // The header and three points.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "start-position-mm,exit-speed,peak-speed");
  const char* positions[] = {"-40", "-30", "-20"};
  for (int i = 0; i < 3; ++i) {
    const CliResult single = run({"--projectile", "--start-position-mm", positions[i], "--json"});
    // The exit speed is read from the store and the peak speed from the run, two different members
    // of the single run's document.
    const double speed = store_number(single, "ProjSpeed");
    const double peak = single.json().value("run").toObject().value("PeakSpeed").toDouble();
    // Row i stands on line i + 1, behind the header. The texts are compared, so the table has to
    // use the shortest form of each number as well.
    EXPECT_EQ(lines[static_cast<std::size_t>(i) + 1],
              std::string(positions[i]) + "," + shortest_text(speed) + "," + shortest_text(peak));
  }
}

TEST(SweepTable, TwoSweepsAsJsonRowsAndTheSameCsvInTheFile) {
  ScratchFolder folder;
  const std::string csv = folder.file("table.csv");
  // The JSON goes to the standard output and the CSV to the file in the same call, so both can be
  // checked against each other. With two points the logarithmic sweep has just its ends, 100 and
  // 1000.
  const CliResult sweep = run({"--sweep", "turns=300:320:2", "--sweep", "voltage=100:1000:2:log",
                               "--quantity", "peak-current", "--json", "--sweep-out", csv});
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  const QJsonArray rows = sweep.json().value("sweep").toArray();
  // Two values of turns times two voltages.
  ASSERT_EQ(rows.size(), 4);
  // The sweep named last runs fastest: row 0 is 300 and 100, row 1 is 300 and 1000, and row 2
  // starts with 320.
  EXPECT_EQ(rows[1].toObject().value("turns").toDouble(), 300);
  EXPECT_EQ(rows[1].toObject().value("voltage").toDouble(), 1000);
  const CliResult single = run({"--turns", "300", "--voltage", "1000", "--json"});
  EXPECT_EQ(rows[1].toObject().value("peak-current").toDouble(),
            single.json().value("run").toObject().value("PeakCurrent").toDouble());
  const std::vector<std::string> lines = lines_of(file_contents(csv));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "turns,voltage,peak-current");
  EXPECT_EQ(lines[2],
            "300,1000," + shortest_text(rows[1].toObject().value("peak-current").toDouble()));
}

double column(const std::vector<std::string>& cells, std::size_t at) {
  // at() throws when the row has too few cells and stod() when a cell holds no number, so a broken
  // table ends the test instead of giving a wrong maximum.
  return std::stod(cells.at(at));
}

std::vector<std::string> cells_of(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  // An empty cell between two commas is kept as an empty string, but one behind the last comma is
  // dropped.
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

// A grid of 10 by 10 points sets the mark, and the optimiser has to reach at least the best grid
// point that keeps the same limit. Its design is then run alone to confirm the numbers
// independently of the search.
TEST(Optimise, BestDesignKeepsTheLimitAndBeatsTheGrid) {
  const std::vector<std::string> base = {"--projectile"};
  std::vector<std::string> grid = base;
  for (const char* arg : {"--sweep", "turns=200:400:10", "--sweep", "voltage=100:300:10",
                          "--quantity", "exit-speed", "--quantity", "peak-current"}) {
    grid.push_back(arg);
  }
  const CliResult table = run(grid);
  ASSERT_EQ(table.status, 0) << table.err;
  // Below any speed the grid is expected to give, so it also stands for "no row within the limit".
  double grid_best = -1;
  const std::vector<std::string> rows = lines_of(table.out);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::vector<std::string> cells = cells_of(rows[i]);
    // The columns are turns, voltage, exit-speed and peak-current, so 3 is the limited quantity
    // and 2 the one to be maximised.
    if (column(cells, 3) <= 150) grid_best = std::max(grid_best, column(cells, 2));
  }
  // Without this check a grid with no permitted row would leave -1, and the comparison at the end
  // would prove nothing.
  ASSERT_GT(grid_best, 0);

  std::vector<std::string> search = base;
  // The ranges and the limit are those of the grid, so every grid point is also open to the
  // search.
  for (const char* arg : {"--optimise", "exit-speed:max", "--vary", "turns=200:400", "--vary",
                          "voltage=100:300", "--limit", "peak-current<=150", "--json"}) {
    search.push_back(arg);
  }
  const CliResult best = run(search);
  ASSERT_EQ(best.status, 0) << best.err;
  const QJsonObject design = best.json().value("design").toObject();
  std::vector<std::string> alone = base;
  for (const char* key : {"turns", "voltage"}) {
    alone.push_back("--" + std::string(key));
    // The design's own text is passed on, not a number printed anew, so the single run reads
    // exactly the same value.
    alone.push_back(design.value(key).toString().toStdString());
  }
  alone.push_back("--json");
  const CliResult single = run(alone);
  const double peak_current = single.json().value("run").toObject().value("PeakCurrent").toDouble();
  const double speed = store_number(single, "ProjSpeed");
  EXPECT_LE(peak_current, 150);
  EXPECT_GE(speed, grid_best);
  // The quantities reported with the best design must equal the single run's exactly, not just
  // come close.
  EXPECT_EQ(best.json().value("quantities").toObject().value("exit-speed").toDouble(), speed);
}

TEST(Optimise, PrintsTheVariedKeysAsOptionsOnOneLine) {
  // The peak current falls with the voltage, so the best value is the lower end of the range, and
  // the text must be a plain 100.
  const CliResult best = run({"--optimise", "peak-current:min", "--vary", "voltage=100:200"});
  ASSERT_EQ(best.status, 0) << best.err;
  const std::vector<std::string> lines = lines_of(best.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "--voltage 100");
  // rfind() with position 0 tests for a prefix. The line starts with exit-speed although the goal
  // is peak-current, so it is not limited to the quantity that was optimised.
  EXPECT_EQ(lines[1].rfind("exit-speed=", 0), 0u);
}

// With --integer the varied key takes whole numbers only: the best design's text is one, and
// its quantities are the single run's of that text.
TEST(Optimise, AWholeNumberKeyGivesAWholeNumberText) {
  // Both ends are fractions on purpose: the whole numbers inside 200.5 to 400.5 run from 201 to
  // 400, which are the limits checked below.
  const CliResult best = run({"--projectile", "--optimise", "exit-speed:max", "--vary",
                              "turns=200.5:400.5", "--integer", "turns"});
  ASSERT_EQ(best.status, 0) << best.err;
  const std::vector<std::string> lines = lines_of(best.out);
  ASSERT_GE(lines.size(), 2u);
  ASSERT_EQ(lines[0].rfind("--turns ", 0), 0u) << lines[0];
  // The prefix "--turns " is 8 characters long.
  const std::string turns = lines[0].substr(8);
  const double value = std::stod(turns);
  // Holds for a text such as 320, but not for 320.5 or 320.0.
  EXPECT_EQ(turns, shortest_text(std::round(value)));
  EXPECT_GE(value, 201);
  EXPECT_LE(value, 400);
  const CliResult single = run({"--projectile", "--turns", turns, "--json"});
  EXPECT_EQ(lines[1], "exit-speed=" + shortest_text(store_number(single, "ProjSpeed")));
}

}  // namespace
}  // namespace tarvik::cli
