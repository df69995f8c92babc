// Design files on the command line: --save writes the design the options left, --design
// applies one before every other option, and a refused file is a bad command line.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli_fixture.h"

namespace tarvik::cli {
namespace {

// One row of the round trip: the options typed in the saving session, and whether the reopened
// design must also match it in the number of redraws.
struct SavedSession {
  std::vector<std::string> options;
  // A text that a field's rule replaced is saved as the replacement, which opens in fewer
  // events than typing the first text took.
  bool same_redraws;
};

class CliDesignFile : public testing::TestWithParam<SavedSession> {};

// Takes its argument by value, so the caller's document keeps its count. Two outputs that differ
// in nothing but the number of redraws compare equal after this.
QJsonObject without_redraws(QJsonObject json) {
  json.remove("redraws");
  return json;
}

// The whole JSON, store, texts and redraw count included, as the session that saved it.
TEST_P(CliDesignFile, OpensToExactlyWhatTheSavingSessionShowed) {
  const ScratchFolder folder;
  const std::string file = folder.file("d.tarvik");
  std::vector<std::string> saving = GetParam().options;
  // Added after the row's own options, so every row saves and prints the design that those options
  // left. The reopening run gets none of them: what it shows can come only from the file and the
  // program's defaults.
  saving.insert(saving.end(), {"--json", "--save", file});
  const CliResult saved = run(saving);
  ASSERT_EQ(saved.status, 0) << saved.err;
  const CliResult opened = run({"--design", file, "--json"});
  ASSERT_EQ(opened.status, 0) << opened.err;
  // A reopened file must raise no notice either, such as one about unknown keys; the program has
  // to know every key that it writes.
  EXPECT_EQ(opened.err, "");
  // The strict branch compares the output as text, so key order and number formatting count as
  // well. The other branch compares parsed objects, since one member has to be taken out first.
  if (GetParam().same_redraws) {
    EXPECT_EQ(opened.out, saved.out);
  } else {
    EXPECT_EQ(without_redraws(opened.json()), without_redraws(saved.json()));
  }
}

// The first row saves the untouched defaults. Rows marked false include texts such as "abc" for a
// diameter or "0,7" for a voltage, and both designs of several stages; for these everything but
// the redraw count must still agree. A new row should be marked true unless its count is known to
// differ, because true is the stronger check.
INSTANTIATE_TEST_SUITE_P(
    Sessions, CliDesignFile,
    testing::Values(SavedSession{{}, true},
                    SavedSession{{"--turns", "350", "--topology", "2", "--projectile",
                                  "--time-off-us", "900"},
                                 true},
                    SavedSession{{"--topology", "4", "--projectile", "--model", "tanh",
                                  "--measured-inductance-uh", "500"},
                                 true},
                    SavedSession{{"--projectile", "--model", "custom", "--topology", "5",
                                  "--snubber-mohm", "7", "--diode-mv", "900"},
                                 true},
                    SavedSession{{"--voltage", "0,7", "--timestep-us", "0", "--wire-diameter-mm",
                                  "abc", "--max-force", "-3"},
                                 false},
                    SavedSession{{"--measured-inductance-uh", "400.12345"}, false},
                    SavedSession{{"--stages", "3", "--projectile", "--stage2-turns", "200",
                                  "--stage2-position-mm", "55", "--stage3-topology", "2",
                                  "--stage3-time-off-us", "300", "--stage3-trigger", "time:1500",
                                  "--stage3-measured-inductance-uh", "450"},
                                 false},
                    SavedSession{{"--stages", "2", "--projectile", "--stage2-voltage", "250",
                                  "--stage2-trigger", "position:60:15"},
                                 false}));

// Reopened and edited, the design's resistance is the forcing dialog's truncated mirror, which
// the texts alone do not give back; the file keeps it.
TEST(CliDesignFile, AnEditedReopenedDesignOpensToTheResultsItWasSavedWith) {
  const ScratchFolder folder;
  const std::string first = folder.file("a.tarvik");
  const std::string second = folder.file("b.tarvik");
  ASSERT_EQ(run({"--turns", "300", "--save", first}).status, 0);
  // A design that was typed and never reopened holds no run value. This shows that the one found
  // in the second file comes from reopening and editing, not from every save.
  EXPECT_EQ(file_contents(first).find("run-"), std::string::npos);
  const CliResult saved =
      run({"--design", first, "--turns", "320", "--projectile", "--json", "--save", second});
  ASSERT_EQ(saved.status, 0) << saved.err;
  // The kept value has three decimals, 0.657 ohm, where the texts alone give 657.3 milliohms, as
  // the next test shows. Without this key the reopened results would differ from the saved ones in
  // the later digits.
  EXPECT_NE(file_contents(second).find("\"run-resistance-ohm\": \"0.657\""), std::string::npos);
  const CliResult opened = run({"--design", second, "--json"});
  ASSERT_EQ(opened.status, 0) << opened.err;
  EXPECT_EQ(opened.err, "");
  EXPECT_EQ(without_redraws(opened.json()), without_redraws(saved.json()));
  EXPECT_EQ(opened.json().value("design"), saved.json().value("design"));
}

// A file written before the run values were kept opens from its texts alone.
TEST(CliDesignFile, AFileWithoutRunValuesOpensFromItsTexts) {
  const ScratchFolder folder;
  const std::string first = folder.file("a.tarvik");
  const std::string second = folder.file("b.tarvik");
  ASSERT_EQ(run({"--turns", "300", "--save", first}).status, 0);
  // Builds the same design as the test above, so the file is known to hold the resistance that is
  // cut out below.
  ASSERT_EQ(run({"--design", first, "--turns", "320", "--projectile", "--save", second}).status, 0);
  std::string text = file_contents(second);
  // The search starts at the comma that ends the line before, because that comma has to go with
  // the key: JSON allows none after the last member.
  const std::size_t kept = text.find(",\n    \"run-resistance-ohm\"");
  ASSERT_NE(kept, std::string::npos) << text;
  // Starting at kept + 2 skips the comma and the newline just matched, so the search finds the end
  // of the resistance line. The cut runs from the comma up to that newline, which stays. The
  // result is valid JSON only while this key is the last one in its object.
  text.erase(kept, text.find('\n', kept + 2) - kept);
  write_text_file(second, text);
  const CliResult opened = run({"--design", second});
  ASSERT_EQ(opened.status, 0) << opened.err;
  EXPECT_EQ(opened.err, "");
  // 657.3 shows that the resistance was worked out again from the texts; the removed value, 0.657
  // ohm, had no such fourth digit.
  EXPECT_NE(opened.out.find("R= 657.3 mOhm"), std::string::npos) << opened.out;
  EXPECT_NE(opened.out.find("Ip= 249.5 A"), std::string::npos) << opened.out;
}

TEST(CliDesignFile, OptionsEditOnTopOfTheFile) {
  const ScratchFolder folder;
  const std::string file = folder.file("d.tarvik");
  ASSERT_EQ(run({"--turns", "350", "--topology", "2", "--save", file}).status, 0);
  const CliResult edited =
      run({"--design", file, "--switch", "20", "--time-off-us", "800", "--json"});
  ASSERT_EQ(edited.status, 0) << edited.err;
  // The same design typed in one go is the reference. The file supplies turns and topology to the
  // first run, and --time-off-us is accepted there only because the file's topology is in place
  // before the option is read.
  const CliResult typed = run(
      {"--turns", "350", "--topology", "2", "--switch", "20", "--time-off-us", "800", "--json"});
  EXPECT_EQ(edited.json().value("store"), typed.json().value("store"));
  EXPECT_EQ(edited.json().value("design"), typed.json().value("design"));
}

// A file of the first version, committed as it was written: it must always open to the same
// design and results, so that the format can never change unnoticed.
TEST(CliDesignFile, AFrozenFirstVersionFileOpensToItsKnownResults) {
  const CliResult opened = run({"--design", TARVIK_TEST_DATA "/frozen-v1.tarvik", "--json"});
  ASSERT_EQ(opened.status, 0) << opened.err;
  const QJsonObject store = opened.json().value("store").toObject();
  EXPECT_EQ(store.value("Turns").toDouble(), 350);
  EXPECT_EQ(store.value("Topology").toInt(), 2);
  EXPECT_EQ(store.value("SwitchDrop").toDouble(), 0.012);
  EXPECT_EQ(store.value("TimeOff").toDouble(), 900);
  EXPECT_FALSE(store.value("NoProjectile").toBool());
  const QJsonObject run_summary = opened.json().value("run").toObject();
  // These are exact comparisons with no tolerance, so a change in the arithmetic that moves only
  // the last digits of a result fails here too.
  EXPECT_EQ(run_summary.value("PeakCurrent").toDouble(), 218.0554567726486);
  EXPECT_EQ(run_summary.value("PeakSpeed").toDouble(), 17.651520933738436);
  EXPECT_EQ(opened.json().value("design").toObject().value("model").toString(), "tanh");
  EXPECT_EQ(opened.json().value("redraws").toInt(), 12);
  // Saved again, it is the same text.
  const ScratchFolder folder;
  ASSERT_EQ(
      run({"--design", TARVIK_TEST_DATA "/frozen-v1.tarvik", "--save", folder.file("again.tarvik")})
          .status,
      0);
  // The comparison is byte for byte: a writer that adds a key, reorders the members or raises the
  // version number of such a design fails it.
  EXPECT_EQ(file_contents(folder.file("again.tarvik")),
            file_contents(TARVIK_TEST_DATA "/frozen-v1.tarvik"));
}

// A file that must be refused: name becomes the end of the test's name, so it may hold only
// letters and digits, and problem is the message expected after the file's path.
struct HostileFile {
  const char* name;
  std::string contents;
  const char* problem;
};

class CliHostileDesignFile : public testing::TestWithParam<HostileFile> {};

TEST_P(CliHostileDesignFile, IsRefusedInOneLineNamingTheFile) {
  const ScratchFolder folder;
  const std::string file = folder.file("hostile.tarvik");
  write_text_file(file, GetParam().contents);
  const CliResult result = run({"--design", file, "--json"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  // The whole error text is compared, so a second line or a further notice fails as surely as a
  // wrong reason.
  EXPECT_EQ(result.err, "tarvik-rlc-cli: --design: '" + file + "': " + GetParam().problem + "\n");
}

// Seventeen empty stage objects, comma separated.
std::string seventeen_stages() {
  // Starts with one object and adds sixteen, for i from 1 to 16, which is one more than the
  // sixteen stages a file may have.
  std::string stages = "{}";
  for (int i = 1; i < 17; ++i) stages += ", {}";
  return stages;
}

// Leaves the outer object open: each user adds the design's value and the last brace, as in
// kEnvelope + "{}}".
const std::string kEnvelope = R"({"format": "tarvik-rlc design", "version": 1, "design": )";

// Each file breaks one rule and is otherwise well formed where it can be, so that no other check
// can refuse it first. The large one is valid JSON followed by 2 << 20 = 2097152 spaces, twice the
// limit. The bad trigger sits in the second object of the list, hence "stage 2" in its message.
INSTANTIATE_TEST_SUITE_P(
    Files, CliHostileDesignFile,
    testing::Values(
        HostileFile{"Empty", "", "it is empty"},
        HostileFile{"NotJson", "turns = 330", "not a JSON value (line 1)"},
        HostileFile{"WrongShape", "[1, 2]", "it is an array, not a design file's object"},
        HostileFile{"WrongKind", kEnvelope + R"({"turns": 330}})",
                    "the value of \"turns\" is a number, not a text"},
        HostileFile{"TwoMebibytes", kEnvelope + "{}}" + std::string(2 << 20, ' '),
                    "it is larger than 1 MiB"},
        HostileFile{"NewerVersion",
                    R"({"format": "tarvik-rlc design", "version": 3, "design": {}})",
                    "its version 3 is newer than this program's 2"},
        HostileFile{"StageTriggerThatDoesNotParse",
                    R"({"format": "tarvik-rlc design", "version": 2, "design": {"stages": )"
                    R"([{}, {"trigger": "time:-1"}]}})",
                    "stage 2's trigger 'time:-1' is not a trigger"},
        HostileFile{"SeventeenStages",
                    R"({"format": "tarvik-rlc design", "version": 2, "design": {"stages": [)" +
                        seventeen_stages() + "]}}",
                    "the value of \"stages\" is not a list of 1 to 16 stages"},
        HostileFile{"NotUtf8", kEnvelope + "{\"turns\": \"3\xFF\"}}", "it is not valid UTF-8"},
        HostileFile{"ByteOrderMark", "\xEF\xBB\xBF" + kEnvelope + "{}}",
                    "it starts with a byte-order mark"},
        HostileFile{"RepeatedKey", kEnvelope + R"({"turns": "1", "turns": "2"}})",
                    "the key \"turns\" is repeated (line 1)"}),
    [](const testing::TestParamInfo<HostileFile>& row) { return row.param.name; });

TEST(CliDesignFile, NamesUnknownKeysInOneLineAndStillOpens) {
  const ScratchFolder folder;
  const std::string file = folder.file("later.tarvik");
  // The value of "rings" is a number, which a known key such as "turns" would be refused for;
  // under an unknown key it is ignored with the rest.
  write_text_file(file, kEnvelope + R"({"turns": "330", "coil-colour": "red", "rings": 3}})");
  const CliResult result = run({"--design", file, "--json"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err,
            "tarvik-rlc-cli: --design: '" + file + "': ignored unknown keys: coil-colour, rings\n");
  EXPECT_EQ(result.json().value("design").toObject().value("turns").toString(), "330");
}

// A pipe that nobody writes to would hold the program for ever.
TEST(CliDesignFile, APipeIsRefusedUnopened) {
  const ScratchFolder folder;
  const std::string pipe = folder.file("design.fifo");
  // The owner may read the pipe, so permissions cannot be the cause of the refusal. A program that
  // opened it before checking its kind would hang this test instead of failing it.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const CliResult result = run({"--design", pipe});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "tarvik-rlc-cli: --design: '" + pipe + "': it is not a regular file\n");
}

TEST(CliDesignFile, ARunTooLongToEndIsRefusedBeforeItStarts) {
  const ScratchFolder folder;
  const std::string file = folder.file("long.tarvik");
  // With the default time step of 1 us, 1e12 us make 1000000000000 steps. The file gives no time
  // step, so the limit has to be checked on the completed design.
  write_text_file(file, kEnvelope + R"({"timescale-us": "1e12"}})");
  const CliResult result = run({"--design", file});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  // rfind with position 0 can match only at the start, so this asks whether the message begins
  // with the text.
  EXPECT_EQ(result.err.rfind("tarvik-rlc-cli: --design: a run of 1000000000000 steps", 0), 0u)
      << result.err;
}

TEST(CliDesignFile, AMissingFileIsABadCommandLineAndASaveFailureLeavesNothing) {
  const ScratchFolder folder;
  const CliResult missing = run({"--design", folder.file("none.tarvik")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err,
            "tarvik-rlc-cli: --design: '" + folder.file("none.tarvik") + "': it cannot be read\n");
  // Writing to /dev/full fails for want of space. The design could be saved on its own, but the
  // failed report must keep it from being left in the folder.
  const CliResult full = run({"--save", folder.file("d.tarvik"), "--report", "/dev/full"});
  EXPECT_EQ(full.status, 2);
  EXPECT_EQ(folder.names(), std::set<std::string>{});
}

}  // namespace
}  // namespace tarvik::cli
