/*
 * Runs the command line in process with output paths that can and cannot be written, and checks
 * the exit status, the error line and what is left in the folder. Each path case is a function
 * that first prepares links or folders in a ScratchFolder and then returns the path to pass, so
 * the listing taken after it is the baseline for leftovers. Further tests put a failing output
 * beside good ones, replace files that exist, give two outputs one path, and use a standard output
 * that refuses writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "cli_fixture.h"

namespace tarvik::cli {
namespace {

namespace fs = std::filesystem;

// Names a file in the scratch folder, after preparing whatever the case needs there.
using PathSetup = std::function<std::string(const ScratchFolder&)>;

std::string named(const ScratchFolder& folder, const std::string& name) {
  return folder.file(name);
}

// The target is stored as given: a relative one is resolved from the link's own folder, and it
// need not exist. That is what makes loops and dangling links possible here.
std::string link_to(const ScratchFolder& folder, const std::string& name, const fs::path& target) {
  fs::create_symlink(target, folder.file(name));
  return folder.file(name);
}

struct PathCase {
  const char* name;
  const char* option;
  PathSetup path;
  // True expects status 0 and a file with contents; false expects status 2, one error line and an
  // unchanged folder.
  bool writable;
  const char* written_file = nullptr;  // the file a writable path ends at, when a link names it
};

class CliOutputPaths : public testing::TestWithParam<PathCase> {};

// Whatever the path, the command line either writes the output or names the option and exits
// with 2, leaving nothing behind.
TEST_P(CliOutputPaths, WriteTheOutputOrNameTheOption) {
  ScratchFolder folder;
  const std::string path = GetParam().path(folder);
  // Listed after the path function has run, so the links and folders it made count as present
  // before.
  const std::set<std::string> before = folder.names();
  const CliResult result = run({GetParam().option, path, "--timescale-us", "100"});
  if (GetParam().writable) {
    ASSERT_EQ(result.status, 0) << result.err;
    // Opening the path follows a link, so this reads the file at the link's end.
    EXPECT_FALSE(file_contents(path).empty());
    std::set<std::string> after = before;
    // A set ignores a name it already holds: real.pdf was there before, so the expected listing
    // stays the same, while made.png is a new entry beside its link.
    after.insert(GetParam().written_file ? GetParam().written_file
                                         : fs::path(path).filename().string());
    EXPECT_EQ(folder.names(), after);
    return;
  }
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(result.out.empty());
  EXPECT_NE(result.err.find(GetParam().option), std::string::npos) << result.err;
  // One newline means one error line, so a second message for the same failure would fail the
  // case.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_EQ(folder.names(), before);
}

// Common file systems allow 255 bytes for one name, so 300 characters cannot be created.
const PathSetup kLongName = [](const ScratchFolder& f) { return named(f, std::string(300, 'a')); };
const PathSetup kSelfLink = [](const ScratchFolder& f) { return link_to(f, "l.png", "l.png"); };
// b.pdf is made before its target a.pdf exists; the second link then closes the loop.
const PathSetup kLinkLoop = [](const ScratchFolder& f) {
  link_to(f, "b.pdf", "a.pdf");
  return link_to(f, "a.pdf", "b.pdf");
};
// On Linux this device opens normally but refuses each write for lack of space, so the failure
// shows when data is written or flushed, not at the opening.
const PathSetup kFullDisk = [](const ScratchFolder&) { return std::string("/dev/full"); };
// Plot options choose the format by the ending, which /dev/full lacks. The link supplies .png, so
// the failure comes from the disk and not from the name.
const PathSetup kPngOnFullDisk = [](const ScratchFolder& f) {
  return link_to(f, "f.png", "/dev/full");
};
const PathSetup kPdfOnFullDisk = [](const ScratchFolder& f) {
  return link_to(f, "f.pdf", "/dev/full");
};
const PathSetup kFolder = [](const ScratchFolder& f) {
  fs::create_directory(f.file("d.pdf"));
  return f.file("d.pdf");
};
const PathSetup kMissingFolder = [](const ScratchFolder& f) { return named(f, "no/s.csv"); };
const PathSetup kEmpty = [](const ScratchFolder&) { return std::string(); };
// The link itself exists, but the folder its target should stand in does not, so no file can be
// created through it.
const PathSetup kLinkToMissingFolder = [](const ScratchFolder& f) {
  return link_to(f, "m.png", "no/such/m.png");
};
const PathSetup kPlainPng = [](const ScratchFolder& f) { return named(f, "c.png"); };
const PathSetup kPlainPdf = [](const ScratchFolder& f) { return named(f, "c.pdf"); };
const PathSetup kLinkToFile = [](const ScratchFolder& f) {
  write_text_file(f.file("real.pdf"), "old");
  return link_to(f, "link.pdf", "real.pdf");
};
const PathSetup kDanglingLink = [](const ScratchFolder& f) {
  return link_to(f, "dangling.png", "made.png");
};

INSTANTIATE_TEST_SUITE_P(
    Paths, CliOutputPaths,
    testing::Values(PathCase{"SamplesWithAVeryLongName", "--samples", kLongName, false},
                    PathCase{"ReportWithAVeryLongName", "--report", kLongName, false},
                    PathCase{"PlotOnALinkToItself", "--plot-circuit", kSelfLink, false},
                    PathCase{"PrintOnALinkLoop", "--print-projectile", kLinkLoop, false},
                    PathCase{"PrintCircuitOnAFullDisk", "--print-circuit", kFullDisk, false},
                    PathCase{"PrintProjectileOnAFullDisk", "--print-projectile", kFullDisk, false},
                    PathCase{"SamplesOnAFullDisk", "--samples", kFullDisk, false},
                    PathCase{"ReportOnAFullDisk", "--report", kFullDisk, false},
                    PathCase{"FullReportOnAFullDisk", "--report-pdf", kFullDisk, false},
                    PathCase{"FullReportIntoAFolder", "--report-pdf", kFolder, false},
                    PathCase{"PngPlotOnAFullDisk", "--plot-circuit", kPngOnFullDisk, false},
                    PathCase{"PdfPlotOnAFullDisk", "--plot-projectile", kPdfOnFullDisk, false},
                    PathCase{"PrintIntoAFolder", "--print-circuit", kFolder, false},
                    PathCase{"SamplesInAMissingFolder", "--samples", kMissingFolder, false},
                    PathCase{"ReportWithoutAName", "--report", kEmpty, false},
                    PathCase{"PlotThroughALinkToAMissingFolder", "--plot-projectile",
                             kLinkToMissingFolder, false},
                    PathCase{"PngPlot", "--plot-circuit", kPlainPng, true},
                    PathCase{"PdfPlot", "--plot-projectile", kPlainPdf, true},
                    PathCase{"PrintThroughALink", "--print-circuit", kLinkToFile, true, "real.pdf"},
                    PathCase{"PlotThroughADanglingLink", "--plot-circuit", kDanglingLink, true,
                             "made.png"}),
    [](const testing::TestParamInfo<PathCase>& row) { return row.param.name; });

// Renaming a finished file over the link's own name would replace the link by a plain file. The
// output therefore has to go to the link's target, where the report's title is looked for.
TEST(CliOutputPaths, AFileWrittenThroughALinkLeavesTheLinkInPlace) {
  ScratchFolder folder;
  const std::string link = kLinkToFile(folder);
  ASSERT_EQ(run({"--report", link}).status, 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(file_contents(folder.file("real.pdf")).find("Coil calculations report") !=
              std::string::npos)
      << file_contents(folder.file("real.pdf"));
}

struct FailingLineCase {
  const char* name;
  std::vector<std::string> good;  // options, each followed by a file name in the folder
  // A complete failing option with its value. It goes first on the command line, ahead of the good
  // outputs.
  std::vector<std::string> failing;
};

class CliFailedOutputs : public testing::TestWithParam<FailingLineCase> {};

// A command line that fails in one output writes none: a new file is not created, an
// existing one keeps its contents.
TEST_P(CliFailedOutputs, LeaveEveryOtherFileAsItWas) {
  // The first round starts without the good files, the second with each holding "kept", so both
  // creation and overwriting would be noticed.
  for (const bool existing : {false, true}) {
    ScratchFolder folder;
    std::vector<std::string> args = GetParam().failing;
    std::vector<std::string> files;
    for (const std::string& option : GetParam().good) {
      // Numbered from out0.pdf by the files named so far. The .pdf ending is one the plot options
      // accept, and the other outputs take it as well.
      files.push_back(folder.file("out" + std::to_string(files.size()) + ".pdf"));
      if (existing) write_text_file(files.back(), "kept");
      args.push_back(option);
      args.push_back(files.back());
    }
    const std::set<std::string> before = folder.names();
    const CliResult result = run(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(folder.names(), before);
    for (const std::string& file : files) {
      EXPECT_EQ(fs::exists(file), existing) << file;
      // file_contents gives an empty string for a file that cannot be opened, which is the
      // expected value when the file was absent.
      EXPECT_EQ(file_contents(file), existing ? "kept" : "") << file;
    }
  }
}

// The lines fail in different ways: /dev/full refuses the data, /nonexistent has no folder to
// write into, and topology 9 is a bad option value. The outcome for the good files must be the
// same.
INSTANTIATE_TEST_SUITE_P(
    Lines, CliFailedOutputs,
    testing::Values(
        FailingLineCase{
            "PlotBesideAReportOnAFullDisk", {"--plot-circuit"}, {"--report", "/dev/full"}},
        FailingLineCase{
            "PrintBesideSamplesOnAFullDisk", {"--print-circuit"}, {"--samples", "/dev/full"}},
        FailingLineCase{
            "EveryOutputBesideAPrintOnAFullDisk",
            {"--print-circuit", "--samples", "--plot-circuit", "--plot-projectile", "--report"},
            {"--print-projectile", "/dev/full"}},
        FailingLineCase{"OutputsBeforeAPathThatCannotBeWritten",
                        {"--print-circuit", "--samples", "--plot-circuit"},
                        {"--report", "/nonexistent/r.txt"}},
        FailingLineCase{"OutputsBesideABadOption",
                        {"--samples", "--report", "--plot-projectile"},
                        {"--topology", "9"}}),
    [](const testing::TestParamInfo<FailingLineCase>& row) { return row.param.name; });

// The old samples are 100000 characters, longer than the new ones, so a file written over without
// being cut would keep a tail of x. Two microseconds give two rows, and 300 V across 424.824 uH
// for 1 us gives the first row's 0.706 A. The last column stays empty without a projectile.
TEST(CliOutputPaths, ASuccessfulLineReplacesExistingFilesAndLeavesNothingElse) {
  ScratchFolder folder;
  const std::string samples = folder.file("s.csv");
  const std::string report = folder.file("r.txt");
  write_text_file(samples, std::string(100000, 'x'));
  write_text_file(report, "old");
  ASSERT_EQ(run({"--samples", samples, "--report", report, "--timescale-us", "2"}).status, 0);
  EXPECT_EQ(file_contents(samples),
            "t_s,current_A,voltage_V,speed_m_s,force_N,position_m\n"
            "1e-06,0.7061742665816325,299.9996469128667,0,0,\n"
            "2e-06,1.4112549729584711,299.9985881982469,0,0,\n")
      << file_contents(samples);
  EXPECT_TRUE(file_contents(report).find("Coil calculations report") != std::string::npos);
  EXPECT_EQ(folder.names(), (std::set<std::string>{"r.txt", "s.csv"}));
}

// The last written is not the last typed: --samples is typed first both times, yet it replaces the
// printed page and is itself replaced by the plot. The order shown is print, samples, plot.
TEST(CliOutputPaths, OneFileNamedByTwoOutputsHoldsTheLastWritten) {
  ScratchFolder folder;
  const std::string file = folder.file("both.pdf");
  ASSERT_EQ(run({"--samples", file, "--print-circuit", file, "--timescale-us", "2"}).status, 0);
  EXPECT_TRUE(file_contents(file).starts_with("t_s,")) << file_contents(file).substr(0, 10);
  ASSERT_EQ(run({"--samples", file, "--plot-projectile", file, "--timescale-us", "2"}).status, 0);
  EXPECT_TRUE(file_contents(file).starts_with("%PDF"));
  EXPECT_EQ(folder.names(), (std::set<std::string>{"both.pdf"}));
}

// Standard output is an output too: when it cannot be written, nothing else is.
TEST(CliOutputPaths, AStandardOutputThatCannotBeWrittenFailsTheLine) {
  ScratchFolder folder;
  for (const std::string option : {"--report", "--help", "--version"}) {
    // A stream without a buffer is in the bad state from the start, so whatever is written to it
    // fails.
    std::ostream unwritable(nullptr);
    std::ostringstream err;
    std::vector<std::string> args = {option};
    // The report's own path is writable, so its absence afterwards comes from the failed standard
    // output.
    if (option == "--report") args.push_back(folder.file("r.txt"));
    EXPECT_EQ(run_cli(args, unwritable, err), 2) << option;
    EXPECT_EQ(err.str(), "tarvik-rlc-cli: standard output: cannot write\n") << option;
    EXPECT_TRUE(folder.names().empty()) << option;
  }
}

}  // namespace
}  // namespace tarvik::cli
