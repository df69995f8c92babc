/*
 * Runs the command line in process and compares what it gives out: the JSON's coil, store, run,
 * cursor and graph texts, the report, the CSV samples and the picture files. The tests mostly
 * build an argument list, demand status 0 and then read the parsed JSON through small helpers. The
 * printed-page tests go further: they rebuild a Store from the JSON of a run without printing,
 * repeat the print run on it with run_simulation, and compare the resulting texts with those of
 * the command line.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <fstream>
#include <type_traits>
#include <variant>

#include "cli_fixture.h"
#include "core/store_fields.h"
#include "default_report.h"
#include "sim/summary.h"
#include "sim/support/line_texts.h"
#include "sim/support/recording_sink.h"

namespace tarvik::cli {
namespace {

// A missing key or a value that is not a string gives an empty text, so a comparison with an
// expected text fails without a crash.
std::string text(const QJsonObject& object, const char* key) {
  return object.value(key).toString().toStdString();
}

// Keeps the order of the JSON array, which tests that pick a line by its index rely on. A missing
// member gives an empty list.
std::vector<std::string> texts_of(const QJsonObject& json, const char* member) {
  std::vector<std::string> texts;
  for (const QJsonValue& line : json.value(member).toArray()) {
    texts.push_back(line.toObject().value("text").toString().toStdString());
  }
  return texts;
}

bool has_line_starting(const std::vector<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.starts_with(start); });
}

TEST(CliJson, DefaultsShowTheWorkedCoil) {
  const CliResult result = run({"--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject json = result.json();
  const QJsonObject coil = json.value("coil").toObject();
  // The texts are compared character by character, so the leading space and the missing zero in "
  // .7" count. The values agree with each other: half of 424.824 uH times 248.2 A squared is 13.08
  // J. ExternalDiameter is in mm but AverageRadius and Thickness are in cm: .7 + .6 / 2 is 1 cm,
  // half of 20 mm.
  const std::pair<const char*, const char*> expected[] = {{"TurnsPerLayer", " 40"},
                                                          {"Layers", " 8"},
                                                          {"ExternalDiameter", " 20"},
                                                          {"WireLength", " 14.67"},
                                                          {"WireLengthUnit", "m"},
                                                          {"AverageRadius", " .7"},
                                                          {"Thickness", " .6"},
                                                          {"Resistance", " 657.3"},
                                                          {"ResistanceUnit", "mOhm"},
                                                          {"Inductance", " 424.824"},
                                                          {"InductanceUnit", "uH"},
                                                          {"CopperWeight", " 50.3"},
                                                          {"CopperWeightUnit", "g"},
                                                          {"PeakCurrent", " 248.2"},
                                                          {"PeakField", " 3.327"},
                                                          {"FieldEnergy", " 13.08"},
                                                          {"Notes", "Notes: Ok"},
                                                          {"NotesColour", "&H0000C000&"},
                                                          {"InductanceColour", "&H80000008&"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(text(coil, key), value) << key;
  EXPECT_EQ(coil.value("LayerCompletion").toDouble(), 100);

  const QJsonObject forcing = json.value("forcing").toObject();
  // The forcing texts repeat the coil's values in fixed units: the resistance is .657 ohm here and
  // 657.3 mOhm above.
  EXPECT_EQ(text(forcing, "Inductance"), " 424.824");
  EXPECT_EQ(text(forcing, "Resistance"), " .657");

  const QJsonObject store = json.value("store").toObject();
  // The start-up's second calculation writes the same mirror texts, so no change rule runs
  // and the store keeps the full-precision resistance.
  EXPECT_NEAR(store.value("Resistance").toDouble(), 0.65737, 1e-5);
  // Compared exactly, so the store must keep this literal; a library constant for pi is a
  // different double and would fail.
  EXPECT_EQ(store.value("Pi").toDouble(), 3.1415926534);
  EXPECT_EQ(store.value("TimeOff").toDouble(), 10000);
  EXPECT_EQ(store.value("NoProjectile").toBool(), true);
  EXPECT_EQ(store.value("SpeedMax").toDouble(), 30);
  EXPECT_EQ(store.value("CurveH").toArray().size(), 39);
  // The default 5000 us at 1 us a step. The options test further down gets 50000 steps from 0.1
  // us.
  EXPECT_EQ(json.value("run").toObject().value("steps").toInt(), 5000);
  EXPECT_GT(json.value("redraws").toInt(), 2);

  const auto circuit = texts_of(json, "circuit_texts");
  ASSERT_FALSE(circuit.empty());
  EXPECT_TRUE(circuit.front().starts_with("V= 300 V   C= 1000 uF   R= 657.3 mOhm   L= 424.824 uH"))
      << circuit.front();
  const auto projectile = texts_of(json, "projectile_texts");
  ASSERT_EQ(projectile.size(), 10u);
  EXPECT_EQ(projectile[8],
            "Projectile lenght= 30mm   Projectile diameter= 5.5mm    Projectile weight= 6g");
  EXPECT_EQ(projectile[9], "Starting position=-30mm      Starting speed= 0m/s");
  // The store holds the weight in kg, where the coil text above shows 50.3 g.
  EXPECT_NEAR(store.value("CopperWeight").toDouble(), 0.0503, 1e-4);
  EXPECT_TRUE(has_line_starting(texts_of(json, "projectile_texts"), "Coil temperature rise= "));
  // The cursor member appears when --cursor-us is given, as in CliCursor.
  EXPECT_FALSE(json.contains("cursor"));
}

// Arguments added to the default design, and the coil texts to compare. Texts that a case does not
// list are not checked.
struct CoilCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::pair<const char*, const char*>> coil;
};

class CliCoil : public ::testing::TestWithParam<CoilCase> {};

TEST_P(CliCoil, ShowsTheDesignersTexts) {
  std::vector<std::string> args = GetParam().args;
  args.push_back("--json");
  const CliResult result = run(args);
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject coil = result.json().value("coil").toObject();
  for (const auto& [key, value] : GetParam().coil) EXPECT_EQ(text(coil, key), value) << key;
}

// At 40 turns a layer, 330 turns fill 8 layers and leave 10 turns for a ninth, hence Layers 9. The
// second case is large enough to move the units up to km, kg, H and Ohm. 6000 turns would need 150
// layers, but the expected text stops at 125. In the last case the 100 uH is taken as given, while
// "0,5" with its decimal comma does not count as half an ohm: the text shows 1 mOhm.
INSTANTIATE_TEST_SUITE_P(
    Examples, CliCoil,
    ::testing::Values(
        CoilCase{"IncompleteLayer",
                 {"--turns", "330"},
                 {{"Layers", " 9"},
                  {"ExternalDiameter", " 20.4"},
                  {"WireLength", " 15.3"},
                  {"Thickness", " .61"},
                  {"Inductance", " 460.952"},
                  {"InductanceColour", "&H000000FF&"},
                  {"Resistance", " 685.4"},
                  {"CopperWeight", " 52.5"},
                  {"PeakCurrent", " 238.1"},
                  {"PeakField", " 3.292"},
                  {"FieldEnergy", " 13.07"},
                  {"NotesColour", "&H000000C0&"}}},
        CoilCase{"KilometresOfWire",
                 {"--turns", "5000", "--support-diameter-mm", "100"},
                 {{"WireLength", " 2.86"},
                  {"WireLengthUnit", "km"},
                  {"CopperWeight", " 9.8"},
                  {"CopperWeightUnit", "kg"},
                  {"Inductance", " 4.131"},
                  {"InductanceUnit", "H"},
                  {"Resistance", " 128.493"},
                  {"ResistanceUnit", "Ohm"}}},
        CoilCase{
            "TooManyTurns", {"--turns", "6000"}, {{"TurnsPerLayer", " 40"}, {"Layers", " 125"}}},
        CoilCase{"MeasuredValues",
                 {"--measured-inductance-uh", "100", "--measured-resistance-ohm", "0,5"},
                 {{"Inductance", " 100"},
                  {"Resistance", " 1"},
                  {"ResistanceUnit", "mOhm"},
                  {"Notes", "Notes: Warning!! Resistance and inductance values are forced by user"},
                  {"NotesColour", "&H00FF0000&"}}}),
    [](const ::testing::TestParamInfo<CoilCase>& row) { return row.param.name; });

TEST(CliJson, BadFieldTextsNeverShowNanOrInf) {
  // The same text goes into nine number options at once: empty, not a number, with a decimal
  // comma, huge, negative and tiny. Such texts are no command line error, so the status must be 0;
  // a bad --topology, by contrast, ends with 2.
  for (const char* bad : {"", "abc", "0,7", "1e308", "-5", "1e-300"}) {
    const CliResult result = run({"--json", "--turns",
                                  bad,      "--wire-diameter-mm",
                                  bad,      "--enamel-um",
                                  bad,      "--support-diameter-mm",
                                  bad,      "--winding-length-cm",
                                  bad,      "--copper-density",
                                  bad,      "--conductivity",
                                  bad,      "--voltage",
                                  bad,      "--capacity-uf",
                                  bad,      "--projectile"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The search covers the whole output, keys included. A new JSON key or text containing "inf",
    // such as "info", would fail this test too.
    for (const char* word : {"nan", "inf"}) {
      EXPECT_EQ(result.out.find(word), std::string::npos) << bad << ": " << result.out;
    }
  }
}

// Every line of both graphs comes with the box it was drawn in on the design-size surface, in
// the program's own font: the boxes lie apart and within the surface, but for the projectile
// line, which is wider than the graph even at the smallest size and starts at its left edge.
struct BoxCase {
  std::vector<std::string> args;
};

class CliTextBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(CliTextBoxes, LieApartWithinTheirSurface) {
  std::vector<std::string> args = GetParam().args;
  args.push_back("--json");
  const CliResult result = run(args);
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject json = result.json();
  // Each graph's name is the stem of two JSON members, as in circuit_surface and circuit_texts.
  for (const char* graph : {"circuit", "projectile"}) {
    SCOPED_TRACE(graph);
    const QJsonObject surface =
        json.value(QString::fromStdString(std::string(graph) + "_surface")).toObject();
    const double w = surface.value("width").toDouble();
    const double h = surface.value("height").toDouble();
    // The surface has 15 units to the pixel: 473 by 401 pixels, the size of the SVG plot tested
    // below, make 7095 by 6015. The tolerance is thus one pixel each way.
    EXPECT_NEAR(w, 7095, 15);
    EXPECT_NEAR(h, 6015, 15);
    const QJsonArray lines =
        json.value(QString::fromStdString(std::string(graph) + "_texts")).toArray();
    ASSERT_FALSE(lines.isEmpty());
    // The bounds are checked for each line of both graphs, the projectile line included.
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QJsonObject a = lines[i].toObject();
      const std::string text_a = text(a, "text");
      const double x = a.value("x").toDouble(), y = a.value("y").toDouble();
      const double width = a.value("width").toDouble(), height = a.value("height").toDouble();
      EXPECT_GT(width, 0) << text_a;
      EXPECT_GT(height, 0) << text_a;
      EXPECT_GE(x, 0) << text_a;
      EXPECT_LE(x + width, w) << text_a;
      EXPECT_GE(y, 0) << text_a;
      EXPECT_LE(y + height, h) << text_a;
      // Starting at i + 1 compares each pair once and spares a line the comparison with itself.
      for (qsizetype j = i + 1; j < lines.size(); ++j) {
        const QJsonObject b = lines[j].toObject();
        // Two boxes are apart when one ends before the other begins, across or down. Touching
        // edges pass: a box from 0 to 100 and one starting at 100 do not overlap.
        const bool apart = x + width <= b.value("x").toDouble() ||
                           b.value("x").toDouble() + b.value("width").toDouble() <= x ||
                           y + height <= b.value("y").toDouble() ||
                           b.value("y").toDouble() + b.value("height").toDouble() <= y;
        EXPECT_TRUE(apart) << text_a << " | " << text(b, "text");
      }
    }
  }
}

// The first design has no options and so tests the defaults. The others bring in the projectile, a
// switch-off time, a high voltage and the cursor, which change the lines that have to find room.
INSTANTIATE_TEST_SUITE_P(
    Designs, CliTextBoxes,
    ::testing::Values(BoxCase{{}}, BoxCase{{"--projectile"}},
                      BoxCase{{"--topology", "2", "--time-off-us", "400", "--voltage", "3000"}},
                      BoxCase{{"--topology", "4", "--time-off-us", "300", "--projectile"}},
                      BoxCase{{"--topology", "5", "--time-off-us", "300", "--cursor-us", "200"}}));

// The reference lines live in fixtures::default_report, so an intended change to the report's
// wording or numbers has to be made there as well.
TEST(CliReport, WritesTheDefaultReportLineByLine) {
  ScratchFolder folder;
  const std::string report = folder.file("report.txt");
  ASSERT_EQ(run({"--report", report}).status, 0);
  EXPECT_EQ(lines_of(file_contents(report)), fixtures::default_report());
}

TEST(CliSamples, HoldOneRowPerStepOfTheLastRun) {
  ScratchFolder folder;
  const std::string samples = folder.file("samples.csv");
  ASSERT_EQ(run({"--samples", samples, "--timescale-us", "300"}).status, 0);
  const std::vector<std::string> rows = lines_of(file_contents(samples));
  // 300 us at 1 us a step give 300 rows, and the header makes 301. The first data row stands at 1
  // us, not at zero.
  ASSERT_EQ(rows.size(), 301u);
  EXPECT_EQ(rows[0], "t_s,current_A,voltage_V,speed_m_s,force_N,position_m");
  EXPECT_TRUE(rows[1].starts_with("1e-06,")) << rows[1];
  EXPECT_TRUE(rows[1].ends_with(",")) << "no position without the projectile: " << rows[1];
}

// The projectile's centre from the start position on, moving forward as it is pulled in.
TEST(CliSamples, GiveThePositionWithTheProjectile) {
  ScratchFolder folder;
  const std::string samples = folder.file("samples.csv");
  ASSERT_EQ(run({"--samples", samples, "--projectile", "--timescale-us", "300"}).status, 0);
  const std::vector<std::string> rows = lines_of(file_contents(samples));
  ASSERT_EQ(rows.size(), 301u);
  // The position is the last column, so it is the text after the last comma. std::stod throws on
  // an empty field, so this needs a run with the projectile.
  const auto position = [](const std::string& row) {
    return std::stod(row.substr(row.rfind(',') + 1));
  };
  // One step of 1 us hardly moves the projectile from its start at -30 mm, which is -0.03 m here.
  EXPECT_NEAR(position(rows[1]), -0.03, 1e-6);
  EXPECT_GT(position(rows[300]), position(rows[1]));
}

TEST(CliCursor, ReadsBothGraphsAtTheGivenTime) {
  const CliResult result = run({"--json", "--cursor-us", "2500"});
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject cursor = result.json().value("cursor").toObject();
  EXPECT_EQ(text(cursor, "Time"), "Time= 2500 us");
  EXPECT_TRUE(text(cursor, "Current").starts_with("Current=")) << text(cursor, "Current");
  EXPECT_TRUE(text(cursor, "Voltage").starts_with("Voltage=")) << text(cursor, "Voltage");
  // Without --projectile both readings of the second graph are plain zeros. Current and voltage
  // are checked by their label alone.
  EXPECT_EQ(text(cursor, "Force"), "Force= 0 N");
  EXPECT_EQ(text(cursor, "Speed"), "Speed= 0 m/s");
  // The store keeps the cursor's time in microseconds, as typed.
  EXPECT_EQ(result.json().value("store").toObject().value("CursorTime").toDouble(), 2500);
}

TEST(CliSwitchOff, PlacesTheSwitchOffTimeForOneRedraw) {
  const CliResult result = run({"--json", "--topology", "2", "--time-off-us", "1000"});
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject json = result.json();
  const QJsonObject store = json.value("store").toObject();
  EXPECT_EQ(store.value("Topology").toInt(), 2);
  // TimeOff keeps the time given, while ManualOff is false again in the final store: the manual
  // setting does not outlast the redraw it was made for.
  EXPECT_EQ(store.value("TimeOff").toDouble(), 1000);
  EXPECT_EQ(store.value("ManualOff").toBool(), false);
  // No --switch is given here, so this is the value the topology comes with. CliDialog covers a
  // typed one.
  EXPECT_EQ(store.value("SwitchDrop").toDouble(), 0.01);
  const auto circuit = texts_of(json, "circuit_texts");
  EXPECT_TRUE(has_line_starting(circuit, "Time off= 1000 us"));
  EXPECT_TRUE(has_line_starting(circuit, "Peak Switch voltage="));
}

struct DialogCase {
  const char* topology;
  // The expected store values, a thousandth of what is typed: 25 becomes 0.025 and 30 becomes
  // 0.03.
  double switch_drop;
  double snubber;
};

class CliDialog : public ::testing::TestWithParam<DialogCase> {};

// The dialog's values are typed after the topology's click, which resets the switch field.
TEST_P(CliDialog, TypesTheLossValuesAfterTheTopology) {
  const CliResult result = run({"--json", "--topology", GetParam().topology, "--switch", "25",
                                "--diode-mv", "650", "--esr-mohm", "5", "--snubber-mohm", "30"});
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject store = result.json().value("store").toObject();
  EXPECT_EQ(store.value("SwitchDrop").toDouble(), GetParam().switch_drop);
  EXPECT_EQ(store.value("DiodeDrop").toDouble(), 0.65);
  EXPECT_EQ(store.value("Esr").toDouble(), 0.005);
  EXPECT_EQ(store.value("SnubberResistance").toDouble(), GetParam().snubber);
}

// Topologies 1 and 2 take the typed snubber value. With 4 and 5 the store must hold 0 although 30
// is typed.
INSTANTIATE_TEST_SUITE_P(Topologies, CliDialog,
                         ::testing::Values(DialogCase{"1", 0.025, 0.03},
                                           DialogCase{"2", 0.025, 0.03}, DialogCase{"4", 0.025, 0},
                                           DialogCase{"5", 0.025, 0}));

TEST(CliOptions, ReachTheirWindowsInTheFixedOrder) {
  ScratchFolder folder;
  const std::string curve = folder.file("curve.csv");
  {
    // The inner scope closes the file, and so flushes it, before the run reads it. It holds 39
    // rows, as many as the store's curve has points, with H first and B second.
    std::ofstream file(curve);
    for (int i = 0; i < 39; ++i) file << i * 1000 << " , " << i * 0.05 << "\n";
  }
  // The dialog option comes after the topology on the command line's order, whatever the
  // order typed.
  const CliResult result =
      run({"--json", "--diode-mv", "700", "--topology", "3", "--projectile", "--model", "custom",
           "--bh-curve", curve, "--max-speed", "45", "--proj-mass-g", "12", "--timestep-us", "0"});
  ASSERT_EQ(result.status, 0) << result.err;
  const QJsonObject store = result.json().value("store").toObject();
  EXPECT_EQ(store.value("Topology").toInt(), 3);
  EXPECT_EQ(store.value("DiodeDrop").toDouble(), 0.7);
  EXPECT_EQ(store.value("NoProjectile").toBool(), false);
  // One option sets both ends of the speed axis, so --max-speed 45 has to show up as -45 at the
  // lower end.
  EXPECT_EQ(store.value("SpeedMin").toDouble(), -45);
  EXPECT_EQ(store.value("ProjMass").toDouble(), 0.012);
  // CurveJ is B less 4 pi 1e-7 times H. The row at index 2 has H = 2000 and B = 0.1, which gives
  // 0.1 - 0.002513 = 0.097487.
  EXPECT_NEAR(store.value("CurveJ").toArray().at(2).toDouble(), 0.1 - 2000 * 4 * 3.14159265e-7,
              1e-12);
  // A time step of 0 is replaced by 0.1 us: 50000 steps.
  EXPECT_EQ(result.json().value("run").toObject().value("steps").toInt(), 50000);
}

// The store as the JSON gives it: every number reads back to the same double.
Store store_of(const QJsonObject& json) {
  const QJsonObject values = json.value("store").toObject();
  Store store;
  // The list of fields drives the copy, so a field added to store_fields() with one of the types
  // handled below needs no change here.
  for (const StoreField& field : store_fields()) {
    const QJsonValue value = values.value(
        QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size())));
    // field.member is a variant of pointers to members. The visitor is compiled once for each
    // pointer type, and the member's type picks the JSON conversion.
    std::visit(
        [&](auto member) {
          using Value = std::remove_reference_t<decltype(store.*member)>;
          // The choice has to be made at compile time: indexing into the member compiles for a
          // CurveArray but not for a plain number.
          if constexpr (std::is_same_v<Value, CurveArray>) {
            const QJsonArray points = value.toArray();
            // Runs over the store's array, not the JSON's. A JSON array with fewer points would
            // leave zeros in the rest, as at() gives an undefined value past the end.
            for (std::size_t i = 0; i < (store.*member).size(); ++i) {
              (store.*member)[i] = points.at(static_cast<qsizetype>(i)).toDouble();
            }
          } else if constexpr (std::is_same_v<Value, bool>) {
            store.*member = value.toBool();
          } else if constexpr (std::is_same_v<Value, int>) {
            store.*member = value.toInt();
          } else {
            // Whatever is no curve, bool or int is read as a double.
            store.*member = value.toDouble();
          }
        },
        field.member);
  }
  return store;
}

struct PrintedTextsCase {
  const char* topology;
  bool projectile;
  bool circuit_page;
};

class CliPrintedTexts : public ::testing::TestWithParam<PrintedTextsCase> {};

// A print leaves the screen's copy of the printed graph as it was, and redraws the other
// graph from the print run: the JSON gives per graph what the screen shows.
TEST_P(CliPrintedTexts, AreThoseEachGraphShowsOnTheScreen) {
  const auto& c = GetParam();
  ScratchFolder folder;
  std::vector<std::string> args = {"--json", "--topology", c.topology};
  // A comparison of texts, which orders the single digits 0 to 5 correctly. Topologies 0 and 1 get
  // no switch-off time.
  if (std::string(c.topology) > "1") args.insert(args.end(), {"--time-off-us", "1000"});
  if (c.projectile) args.push_back("--projectile");
  const CliResult plain = run(args);
  ASSERT_EQ(plain.status, 0) << plain.err;
  // The same list is extended, so the two runs differ in the print option alone.
  args.insert(args.end(),
              {c.circuit_page ? "--print-circuit" : "--print-projectile", folder.file("p.pdf")});
  const CliResult printed = run(args);
  ASSERT_EQ(printed.status, 0) << printed.err;

  // The store left by the run without printing is the state a print starts from. Running the print
  // variant on it here has to give the same results as the program's own print.
  Store store = store_of(plain.json());
  RunInputs inputs;
  inputs.variant = c.circuit_page ? RunVariant::print_circuit : RunVariant::print_projectile;
  tarvik::testing::RecordingSink sink;
  const RunSummary summary = run_simulation(store, inputs, sink);
  const SummaryTexts print_run = summary_texts(summary, store, true);

  // Printing the circuit page keeps the circuit's texts and redraws the projectile's, and the
  // other way round. The kept texts are compared with the plain run, the redrawn ones with the run
  // repeated here.
  const char* kept = c.circuit_page ? "circuit_texts" : "projectile_texts";
  const char* redrawn = c.circuit_page ? "projectile_texts" : "circuit_texts";
  EXPECT_EQ(texts_of(printed.json(), kept), texts_of(plain.json(), kept));
  EXPECT_EQ(texts_of(printed.json(), redrawn),
            tarvik::testing::line_texts(c.circuit_page ? print_run.projectile : print_run.circuit));
  // The print run comes last, so its peak current is the one left in the store. The exact
  // comparison works because numbers in the JSON read back to the same double.
  EXPECT_EQ(printed.json().value("store").toObject().value("PeakCurrent").toDouble(),
            summary.peak_current);
}

// The lambda is called on the spot and gives 6 topologies times 2 projectile settings times 2
// pages, 24 cases. They have no names, so the test framework numbers them.
INSTANTIATE_TEST_SUITE_P(Topologies, CliPrintedTexts, ::testing::ValuesIn([] {
                           std::vector<PrintedTextsCase> cases;
                           for (const char* topology : {"0", "1", "2", "3", "4", "5"}) {
                             for (const bool projectile : {false, true}) {
                               for (const bool circuit_page : {true, false}) {
                                 cases.push_back({topology, projectile, circuit_page});
                               }
                             }
                           }
                           return cases;
                         }()));

// The circuit page is the one printed, so the circuit texts are still those of the screen's run,
// not of the print run.
TEST(CliPrintedTexts, KeepTheScreensLossesAndPeakSwitchVoltage) {
  ScratchFolder folder;
  const CliResult result = run({"--json", "--topology", "2", "--time-off-us", "1000",
                                "--print-circuit", folder.file("c.pdf")});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto circuit = texts_of(result.json(), "circuit_texts");
  EXPECT_TRUE(has_line_starting(circuit, "Peak Switch voltage= 300 V"));
  EXPECT_TRUE(has_line_starting(circuit, "Conduction Losses= 38.4 J"));
}

struct RecoveryCase {
  const char* diode_mv;
  // The share shown without printing. The two print values are read from the circuit graph after a
  // print has redrawn it, and each is the start of a line's value, not the whole line.
  const char* screen_percent;
  const char* print_percent;
  const char* print_losses;
};

class CliPrintedRecovery : public ::testing::TestWithParam<RecoveryCase> {};

// The print run's half-bridge recovery runs through the two diodes: their drop lowers the
// returned share as on the screen, and the diodes' losses count.
TEST_P(CliPrintedRecovery, FollowsTheDiodeDrop) {
  ScratchFolder folder;
  const std::vector<std::string> args = {
      "--json", "--topology", "4", "--time-off-us", "300", "--diode-mv", GetParam().diode_mv};
  const CliResult screen = run(args);
  std::vector<std::string> printing = args;
  // The projectile page is printed so that the circuit graph is redrawn from the print run. With
  // --print-circuit its texts would stay as on the screen and the print run's share would not
  // show.
  printing.insert(printing.end(), {"--print-projectile", folder.file("p.pdf")});
  const CliResult print = run(printing);
  ASSERT_EQ(screen.status, 0) << screen.err;
  ASSERT_EQ(print.status, 0) << print.err;
  EXPECT_TRUE(has_line_starting(texts_of(screen.json(), "circuit_texts"),
                                std::string("Energy percent= ") + GetParam().screen_percent));
  EXPECT_TRUE(has_line_starting(texts_of(print.json(), "circuit_texts"),
                                std::string("Energy percent= ") + GetParam().print_percent));
  EXPECT_TRUE(has_line_starting(texts_of(print.json(), "circuit_texts"),
                                std::string("Conduction Losses= ") + GetParam().print_losses));
}

// With 20 V diodes the print run returned 80.3 %, as with 800 mV, and lost 3.1 J.
INSTANTIATE_TEST_SUITE_P(Diodes, CliPrintedRecovery,
                         ::testing::Values(RecoveryCase{"800", "79.6 %", "79.8 %", "3.2 J"},
                                           RecoveryCase{"20000", "71.7 %", "71.9 %", "3.6 J"}));

TEST(CliPictures, WritePngAndPdfPlotsAndPrintedPages) {
  ScratchFolder folder;
  const std::string png = folder.file("circuit.png");
  const std::string pdf = folder.file("projectile.pdf");
  const std::string page = folder.file("page.pdf");
  const CliResult result = run(
      {"--json", "--plot-circuit", png, "--plot-projectile", pdf, "--print-circuit", page, "--bw"});
  ASSERT_EQ(result.status, 0) << result.err;
  // The format is recognised by the file's first bytes. The hex escape ends at P, which is no hex
  // digit, so the text is the byte 0x89 followed by PNG.
  EXPECT_TRUE(file_contents(png).starts_with("\x89PNG"));
  EXPECT_TRUE(file_contents(pdf).starts_with("%PDF"));
  EXPECT_TRUE(file_contents(page).starts_with("%PDF"));
  // The switch voltage line shows up for topology 2 with a switch-off time, as tested above, and
  // must not appear for the default circuit.
  EXPECT_FALSE(has_line_starting(texts_of(result.json(), "circuit_texts"), "Peak Switch"));
}

// SVG is drawn again as vectors from the last redraw's start: the same size as the picture on
// screen, the same texts, and the program's state untouched.
TEST(CliPictures, WriteSvgPlotsOfTheGraphAsShown) {
  ScratchFolder folder;
  const std::string svg = folder.file("projectile.svg");
  const CliResult plain = run({"--json", "--projectile"});
  const CliResult result = run({"--json", "--projectile", "--plot-projectile", svg});
  ASSERT_EQ(result.status, 0) << result.err;
  // The whole JSON is compared, its redraw count included, so drawing the SVG must not add a
  // redraw or change a stored value.
  EXPECT_EQ(result.out, plain.out);
  const std::string picture = file_contents(svg);
  // The size is in pixels; times 15 it gives the surface of 7095 by 6015 units checked in
  // CliTextBoxes.
  EXPECT_NE(picture.find("<svg width=\"473\" height=\"401\""), std::string::npos);
  // Found by plain search, so the SVG has to hold its texts as characters and not as outlines.
  EXPECT_NE(picture.find("Exit speed="), std::string::npos);
  // An unknown ending is refused with the option, the path as typed and the endings allowed. The
  // whole error line is compared, so a new format has to be added to it here.
  EXPECT_EQ(run({"--plot-circuit", folder.file("c.gif")}).err,
            "tarvik-rlc-cli: --plot-circuit: '" + folder.file("c.gif") +
                "' must end in .png, .pdf or .svg\n");
}

}  // namespace
}  // namespace tarvik::cli
