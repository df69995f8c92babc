/*
 * Runs the command line with arguments it must refuse and checks the form of the refusal: exit
 * status 2, nothing on the output and a single line that names the option at fault. The tables of
 * cases feed one parameterised test, each row giving its arguments and the text to look for. The
 * remaining tests cover what a row cannot: a curve file built up in a scratch folder, an output
 * file that must not be left behind, and the calls for help and version, which succeed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "cli_fixture.h"

namespace tarvik::cli {
namespace {

// Has no set-up of its own. Both tables below instantiate it under different prefixes, so a new
// group of bad command lines needs only another table.
class CliErrors : public testing::TestWithParam<ErrorCase> {};

// These checks hold for every row, whichever stage of the program refuses it: reading an option,
// checking it against the design, opening a file or searching for an optimum.
TEST_P(CliErrors, PrintOneLineNameTheOptionAndExitWithTwo) {
  const CliResult result = run(GetParam().args);
  EXPECT_EQ(result.status, 2);
  // Output stays empty even where the row asks for JSON, so a script reading it never meets half a
  // document.
  EXPECT_TRUE(result.out.empty());
  // The text may stand anywhere in the message. Rows that give several options look for the name
  // with its colon, such as "--vary: ", which pins down the option that is blamed and not just one
  // that is mentioned.
  EXPECT_NE(result.err.find(GetParam().names_option), std::string::npos) << result.err;
  // Counts the newline that ends the message, so the message may not be split and no usage text
  // may follow it.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

// Limits are tried just past their edge where there is one: topology 6, stage count 0 and 17, and
// a time off of 5001 us against a default run of 5000 us. The step counts are timescale over time
// step: 9.007e15 us at 1 us gives 9007000000000000 steps, and 5000 us at 1e-6 us gives 5000000000.
// In the latter row the shorter timescale of 10 us comes too late, because options take effect in
// the order given. Rows with a path under /nonexistent rely on that folder not existing.
INSTANTIATE_TEST_SUITE_P(
    BadCommandLines, CliErrors,
    testing::Values(
        ErrorCase{"UnknownOption", {"--turnz", "3"}, "--turnz"},
        ErrorCase{"MissingValue", {"--turns"}, "--turns"},
        ErrorCase{"TopologyTooHigh", {"--topology", "6"}, "--topology"},
        ErrorCase{"TopologyNotANumber", {"--topology", "two"}, "--topology"},
        ErrorCase{"UnknownModel", {"--model", "linear"}, "--model"},
        ErrorCase{"SwitchWithoutTopology", {"--switch", "10"}, "--switch"},
        ErrorCase{
            "DiodeUnderDampedTopology", {"--topology", "0", "--diode-mv", "700"}, "--diode-mv"},
        ErrorCase{"EsrWithoutTopology", {"--esr-mohm", "5"}, "--esr-mohm"},
        ErrorCase{"SnubberWithoutTopology", {"--snubber-mohm", "5"}, "--snubber-mohm"},
        ErrorCase{
            "TimeOffUnderThyristor", {"--topology", "1", "--time-off-us", "100"}, "--time-off-us"},
        ErrorCase{
            "TimeOffBeyondTheRun", {"--topology", "2", "--time-off-us", "5001"}, "--time-off-us"},
        ErrorCase{"CursorBeforeTheRun", {"--cursor-us", "-1"}, "--cursor-us"},
        ErrorCase{"CursorBeyondAShortRun",
                  {"--timescale-us", "100", "--cursor-us", "150"},
                  "--cursor-us"},
        ErrorCase{"TimescaleOfTooManySteps",
                  {"--timescale-us", "9.007e15"},
                  "--timescale-us: a run of 9007000000000000 steps (time step '1' us, timescale "
                  "'9.007e15' us) would not end in reasonable time"},
        // The time step's own redraw meets the timescale before the timescale's edit.
        ErrorCase{"TimestepOfTooManyStepsBeforeTheTimescale",
                  {"--timestep-us", "1e-6", "--timescale-us", "10"},
                  "--timestep-us: a run of 5000000000 steps"},
        ErrorCase{"TimescaleBeyondWholeNumbersOfSteps",
                  {"--timescale-us", "1e300"},
                  "--timescale-us: a run of 1e+300 steps"},
        ErrorCase{"CursorNotANumber", {"--cursor-us", "abc"}, "--cursor-us"},
        ErrorCase{"MissingCurveFile", {"--bh-curve", "/nonexistent/curve.csv"}, "--bh-curve"},
        ErrorCase{"PlotOfUnknownKind", {"--plot-circuit", "graph.bmp"}, "--plot-circuit"},
        ErrorCase{"UnwritableSamples", {"--samples", "/nonexistent/folder/s.csv"}, "--samples"},
        ErrorCase{"UnwritableReport", {"--report", "/nonexistent/r.txt"}, "--report"},
        ErrorCase{"UnwritableFullReport", {"--report-pdf", "/nonexistent/r.pdf"}, "--report-pdf"},
        ErrorCase{"UnwritablePrint", {"--print-circuit", "/nonexistent/p.pdf"}, "--print-circuit"},
        ErrorCase{"FieldTableWithoutFieldSolver", {"--field-table", "t.csv"}, "--field-table"},
        ErrorCase{"NoStages", {"--stages", "0"}, "--stages"},
        ErrorCase{"SeventeenStages", {"--stages", "17"}, "--stages"},
        ErrorCase{"StagesNotAWholeNumber", {"--stages", "2.5"}, "--stages"},
        ErrorCase{
            "StageAboveTheCount", {"--stages", "2", "--stage3-turns", "300"}, "--stage3-turns"},
        ErrorCase{"StageOfASingleStage", {"--stage2-voltage", "300"}, "--stage2-voltage"},
        ErrorCase{"StageOnePosition", {"--stage1-position-mm", "5"}, "--stage1-position-mm"},
        ErrorCase{"StageOneTrigger", {"--stage1-trigger", "time:0"}, "--stage1-trigger"},
        ErrorCase{"TriggerWithoutItsNumber",
                  {"--stages", "2", "--stage2-trigger", "position:"},
                  "--stage2-trigger"},
        ErrorCase{"TriggerOfAnotherKind",
                  {"--stages", "2", "--stage2-trigger", "light:5"},
                  "--stage2-trigger"},
        ErrorCase{"StageTopologyTooHigh",
                  {"--stages", "2", "--stage2-topology", "6"},
                  "--stage2-topology"},
        ErrorCase{
            "ShownStageAboveTheCount", {"--stages", "2", "--show-stage", "3"}, "--show-stage"},
        ErrorCase{
            "UnwritableFieldTable",
            {"--projectile", "--model", "field-solver", "--field-table", "/nonexistent/t.csv"},
            "--field-table"}),
    [](const testing::TestParamInfo<ErrorCase>& row) { return row.param.name; });

// Sweeps and the optimiser: each refused before any point runs.
INSTANTIATE_TEST_SUITE_P(
    BadSweepCommandLines, CliErrors,
    testing::Values(
        ErrorCase{"SweepOfUnknownKey", {"--sweep", "coils=1:2:3"}, "--sweep: "},
        ErrorCase{"SweepOfAChoice", {"--sweep", "projectile=0:1:2"}, "--sweep: "},
        ErrorCase{"SweepOfNoPoints", {"--sweep", "turns=1:2:0"}, "--sweep: "},
        ErrorCase{"SweepToInfinity", {"--sweep", "turns=1:inf:3"}, "--sweep: "},
        ErrorCase{"LogSweepThroughZero", {"--sweep", "voltage=-10:10:3:log"}, "--sweep: "},
        ErrorCase{"SweepWithoutRange", {"--sweep"}, "--sweep: "},
        ErrorCase{
            "ThreeSweeps",
            {"--sweep", "turns=1:2:2", "--sweep", "voltage=1:2:2", "--sweep", "capacity-uf=1:2:2"},
            "--sweep: "},
        ErrorCase{"SweepOfOneKeyTwice",
                  {"--sweep", "turns=1:2:2", "--sweep", "turns=3:4:2"},
                  "--sweep: 'turns' given twice"},
        ErrorCase{
            "UnknownQuantity", {"--sweep", "turns=1:2:2", "--quantity", "speed"}, "--quantity: "},
        ErrorCase{"NoJobs", {"--sweep", "turns=1:2:2", "--jobs", "0"}, "--jobs: "},
        ErrorCase{
            "MoreJobsThanACountHolds", {"--sweep", "turns=1:2:2", "--jobs", "1e300"}, "--jobs: "},
        ErrorCase{"OptimiseWithoutVary", {"--optimise", "exit-speed:max"}, "--optimise: "},
        ErrorCase{"OptimiseProjectileQuantityWithoutProjectile",
                  {"--optimise", "exit-speed:max", "--vary", "turns=100:400"},
                  "--optimise: 'exit-speed' needs the projectile"},
        ErrorCase{"LimitOnProjectileQuantityWithoutProjectile",
                  {"--optimise", "peak-current:min", "--vary", "turns=100:400", "--limit",
                   "peak-force>=10"},
                  "--limit: 'peak-force' needs the projectile"},
        ErrorCase{"OptimiseUnknownQuantity",
                  {"--optimise", "speed:max", "--vary", "turns=1:2"},
                  "--optimise: "},
        ErrorCase{
            "VaryUpsideDown", {"--optimise", "exit-speed:max", "--vary", "turns=2:1"}, "--vary: "},
        ErrorCase{"SevenVaried",
                  {"--optimise", "exit-speed:max", "--vary", "turns=1:2", "--vary", "voltage=1:2",
                   "--vary", "capacity-uf=1:2", "--vary", "enamel-um=1:2", "--vary",
                   "timestep-us=1:2", "--vary", "esr-mohm=1:2", "--vary", "friction=1:2"},
                  "--vary: "},
        ErrorCase{"VaryOfOneKeyTwice",
                  {"--optimise", "exit-speed:max", "--vary", "turns=1:2", "--vary", "voltage=1:2",
                   "--vary", "turns=3:4"},
                  "--vary: 'turns' given twice"},
        ErrorCase{"SweepToTooManySteps",
                  {"--sweep", "timescale-us=1e12:100:3", "--sweep", "turns=1:2:2"},
                  "--sweep: a run of 1000000000000 steps"},
        ErrorCase{"VaryToTooManySteps",
                  {"--optimise", "exit-speed:max", "--vary", "turns=100:200", "--vary",
                   "timestep-us=1e-6:1"},
                  "--vary: a run of 5000000000 steps"},
        ErrorCase{"VaryWithoutOptimise", {"--vary", "turns=1:2"}, "--vary: "},
        ErrorCase{"IntegerWithoutOptimise", {"--integer", "turns"}, "--integer: needs --optimise"},
        ErrorCase{
            "IntegerOfAChoice",
            {"--optimise", "peak-current:min", "--vary", "turns=1:2", "--integer", "projectile"},
            "--integer: 'projectile' is not a number field"},
        ErrorCase{"IntegerNotVaried",
                  {"--optimise", "peak-current:min", "--vary", "turns=1:2", "--integer", "voltage"},
                  "--integer: 'voltage' is not varied"},
        ErrorCase{
            "IntegerRangeWithoutWholeNumber",
            {"--optimise", "peak-current:min", "--vary", "turns=2.2:2.8", "--integer", "turns"},
            "--integer: no whole number of 'turns' between 2.2 and 2.8"},
        ErrorCase{
            "LimitWithoutComparison",
            {"--optimise", "exit-speed:max", "--vary", "turns=1:2", "--limit", "peak-current=5"},
            "--limit: "},
        ErrorCase{"LimitNoDesignKeeps",
                  {"--optimise", "energy-consumption:max", "--vary", "voltage=100:200", "--limit",
                   "peak-current<=-1"},
                  "--limit: no design found keeps every limit"},
        ErrorCase{"LimitNoDesignKeepsInJson",
                  {"--optimise", "energy-consumption:max", "--vary", "voltage=100:200", "--limit",
                   "peak-current<=-1", "--json"},
                  "--limit: no design found keeps every limit"},
        ErrorCase{
            "SweepWithSamples", {"--sweep", "turns=1:2:2", "--samples", "x.csv"}, "--samples: "},
        ErrorCase{
            "SweepWithCursor", {"--sweep", "turns=1:2:2", "--cursor-us", "10"}, "--cursor-us: "},
        ErrorCase{"UnwritableSweepTable",
                  {"--sweep", "turns=1:2:2", "--sweep-out", "/nonexistent/t.csv"},
                  "--sweep-out: "}),
    [](const testing::TestParamInfo<ErrorCase>& row) { return row.param.name; });

// Takes one file through two faults in turn: first a row too few, then the right number of rows
// with the last one malformed. Each has to be reported by its own message.
TEST(CliErrors, ACurveFileMustHoldThirtyNineRows) {
  ScratchFolder folder;
  const std::string path = folder.file("curve.csv");
  {
    // The inner block closes the stream, which writes out its buffer; without it the program could
    // read an incomplete file.
    std::ofstream file(path);
    // The heading and the blank line are there to be skipped: the message below must say 38 rows,
    // not 39 or 40.
    file << "# H, B\n\n";
    // Writes rows 0 to 37, from "0, 0" to "37, 0.37", one short of the 39 that are needed.
    for (int i = 0; i < 38; ++i) file << i << ", " << i * 0.01 << "\n";
  }
  const CliResult short_file = run({"--bh-curve", path});
  EXPECT_EQ(short_file.status, 2);
  // The message has to give the number of rows found, which tells the user how far off the file
  // is.
  EXPECT_NE(short_file.err.find("38 rows"), std::string::npos) << short_file.err;

  {
    // Appending keeps the 38 good rows, so the new one brings the file to 39 and the count can no
    // longer be the reason for refusing it.
    std::ofstream file(path, std::ios::app);
    // Two commas make three values, where a row holds a pair.
    file << "1,2,3\n";
  }
  const CliResult bad_row = run({"--bh-curve", path});
  EXPECT_EQ(bad_row.status, 2);
  // Looks for the rule about commas, so a refusal that still spoke of the number of rows would
  // fail here.
  EXPECT_NE(bad_row.err.find("one comma"), std::string::npos) << bad_row.err;
}

// Guards the order of work: outputs may be left on disk only by a command line that is accepted as
// a whole.
TEST(CliErrors, AFailedCommandLineLeavesNoOutputFileBehind) {
  ScratchFolder folder;
  const std::string samples = folder.file("samples.csv");
  // The valid --samples comes before the bad --topology on purpose. A program that created each
  // output as it read the option would have made the file by the time it met the 9.
  EXPECT_EQ(run({"--samples", samples, "--topology", "9"}).status, 2);
  // The scratch folder is new, so a file found at this path can only come from the run above.
  EXPECT_FALSE(std::filesystem::exists(samples));
}

// The counterpart of the refusals: both options end with status 0 and print their text as output,
// not as an error.
TEST(Cli, HelpAndVersionPrintAndSucceed) {
  const CliResult help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  // Help is sampled by two option names and not compared whole, so its wording can change freely.
  EXPECT_NE(help.out.find("--turns"), std::string::npos);
  EXPECT_NE(help.out.find("--print-projectile"), std::string::npos);
  const CliResult version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  // The version line is compared in full with its newline, so this text has to change together
  // with the program's version number.
  EXPECT_EQ(version.out, "tarvik-rlc-cli 3.0\n");
}

}  // namespace
}  // namespace tarvik::cli
