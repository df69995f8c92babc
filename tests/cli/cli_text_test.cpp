/*
 * Checks how text with control characters or invalid UTF-8 leaves the program. JSON strings put
 * U+FFFD in place of invalid bytes, while error lines spell such bytes out as escapes, so both
 * outputs stay valid UTF-8. The tests go from JsonWriter alone, through run, to the built program
 * started with QProcess, where the real standard error and exit code can be seen.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "cli_fixture.h"
#include "json_writer.h"

namespace tarvik::cli {
namespace {

struct StringCase {
  // Becomes the last part of the test's name, so it must be unique among the rows and hold only
  // letters, digits or underscores.
  const char* name;
  std::string text;
  std::string json;  // the value as written, quotes included
};

class JsonStrings : public testing::TestWithParam<StringCase> {};

TEST_P(JsonStrings, AreValidUtf8AndEscaped) {
  JsonWriter json;
  // The view carries the length, so a null character inside the text does not end it.
  json.value(std::string_view(GetParam().text));
  EXPECT_EQ(json.text(), GetParam().json);
  EXPECT_TRUE(is_utf8(json.text()));
}

// U+FFFD written as its three UTF-8 bytes.
const std::string kReplacement = "\xEF\xBF\xBD";

// A sequence that starts well and is cut short gets one replacement for all its bytes: E2 82 gives
// one. Where the second byte cannot follow the first, each byte gets its own: C0 AF gives two, F4
// 90 80 80 four. F4 8F BF BF is U+10FFFF, the last code point, and passes unchanged. The literal
// "\xC3" "A" is split because the A would otherwise be read as a hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStrings,
    testing::Values(
        StringCase{"Plain", "5 uH", "\"5 uH\""},
        StringCase{"QuoteAndBackslash", "a\"b\\c", R"("a\"b\\c")"},
        StringCase{"ControlCharacters", std::string("\x01\x1f\b\f\n\r\t\x7f", 8),
                   "\"\\u0001\\u001f\\u0008\\u000c\\n\\r\\t\\u007f\""},
        StringCase{"NullCharacter", std::string("a\0b", 3), "\"a\\u0000b\""},
        StringCase{"TwoThreeAndFourByteCharacters", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
                   "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
        StringCase{"LoneInvalidByte", "5\xFF", "\"5" + kReplacement + "\""},
        StringCase{"ContinuationWithoutLead", "\x80x", "\"" + kReplacement + "x\""},
        StringCase{"CutShortSequence", "\xE2\x82", "\"" + kReplacement + "\""},
        StringCase{"CutShortBeforeAnAsciiByte",
                   "\xC3"
                   "A",
                   "\"" + kReplacement + "A\""},
        StringCase{"OverlongSlash", "\xC0\xAF", "\"" + kReplacement + kReplacement + "\""},
        StringCase{"OverlongThreeBytes", "\xE0\x80\xAF",
                   "\"" + kReplacement + kReplacement + kReplacement + "\""},
        StringCase{"Surrogate", "\xED\xA0\x80",
                   "\"" + kReplacement + kReplacement + kReplacement + "\""},
        StringCase{"BeyondTheLastCodePoint", "\xF4\x90\x80\x80",
                   "\"" + kReplacement + kReplacement + kReplacement + kReplacement + "\""},
        StringCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""}),
    [](const testing::TestParamInfo<StringCase>& row) { return row.param.name; });

TEST(CliJson, AnInvalidByteInAFieldIsReplaced) {
  const CliResult result =
      run({"--json", "--wire-diameter-mm", "-1", "--measured-inductance-uh", "5\xff"});
  // An invalid byte in the value does not fail the run; it only shows up replaced in the JSON.
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(is_utf8(result.out));
  EXPECT_EQ(result.json().value("forcing").toObject().value("Inductance").toString(),
            QString::fromUtf8("5\xEF\xBF\xBD"));
}

struct ErrorLineCase {
  const char* name;
  std::vector<std::string> args;
  // The message without the program's name before it and the line break after it, both added by
  // the test.
  std::string line;
};

class CliErrorLines : public testing::TestWithParam<ErrorLineCase> {};

// Whatever a value holds, the message stays on one line of readable text.
TEST_P(CliErrorLines, EscapeWhatCannotBeShown) {
  const CliResult result = run(GetParam().args);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "tarvik-rlc-cli: " + GetParam().line + "\n");
  EXPECT_TRUE(is_utf8(result.err));
}

// A backslash is doubled, so a typed backslash and n (a\\n) stays distinct from a real line break
// (\n). Invalid bytes are escaped one by one: E2 82 becomes \xe2\x82, where JSON would hold a
// single replacement, and the valid C3 A9 after it is kept.
INSTANTIATE_TEST_SUITE_P(
    Values, CliErrorLines,
    testing::Values(
        ErrorLineCase{"LineBreak", {"--model", "tanh\n"}, "--model: unknown model 'tanh\\n'"},
        ErrorLineCase{
            "CarriageReturnAndTab", {"--model", "a\r\tb"}, "--model: unknown model 'a\\r\\tb'"},
        ErrorLineCase{"OtherControlCharacters",
                      {"--model", "\x1b[2J\x7f\x01"},
                      "--model: unknown model '\\x1b[2J\\x7f\\x01'"},
        ErrorLineCase{"Backslash", {"--model", "a\\n"}, "--model: unknown model 'a\\\\n'"},
        ErrorLineCase{
            "InvalidUtf8", {"--model", "x\xff\xC3"}, "--model: unknown model 'x\\xff\\xc3'"},
        ErrorLineCase{"OptionOfInvalidUtf8", {"\xff\xfe"}, "\\xff\\xfe: unknown option"},
        ErrorLineCase{"CutShortSequenceBeforeValidText",
                      {"--model", "\xE2\x82\xC3\xA9"},
                      "--model: unknown model '\\xe2\\x82\xC3\xA9'"},
        ErrorLineCase{"ValidUtf8",
                      {"--model", "\xC3\xA9t\xC3\xA9"},
                      "--model: unknown model '\xC3\xA9t\xC3\xA9'"},
        ErrorLineCase{"UnknownOptionWithALineBreak", {"--turns\n"}, "--turns\\n: unknown option"}),
    [](const testing::TestParamInfo<ErrorLineCase>& row) { return row.param.name; });

class CliProgramErrors : public testing::TestWithParam<ErrorCase> {};

// The program itself, as a shell runs it: nothing but its own line reaches standard error.
TEST_P(CliProgramErrors, WriteOneLineToStandardError) {
  ScratchFolder folder;
  // Writes to /dev/full fail as on a full disk; the links give it the .png and .pdf names that the
  // rows pass.
  std::filesystem::create_symlink("/dev/full", folder.file("full.png"));
  std::filesystem::create_symlink("/dev/full", folder.file("full.pdf"));
  QStringList arguments;
  for (const std::string& arg : GetParam().args) {
    // An argument without leading dashes is taken as a file name in the scratch folder. A row's
    // plain value therefore needs the dashes to arrive unchanged, as "--tanh\n" does.
    arguments << QString::fromStdString(arg.starts_with("--") ? arg : folder.file(arg));
  }
  QProcess program;
  program.start(QStringLiteral(TARVIK_CLI_PROGRAM), arguments);
  ASSERT_TRUE(program.waitForFinished(60000));
  // Kept apart from the exit code, which means nothing after a crash.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 2);
  EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
  const std::string err = program.readAllStandardError().toStdString();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // Only the start of the line is fixed: the program's name and the option at fault.
  EXPECT_TRUE(err.starts_with(std::string("tarvik-rlc-cli: ") + GetParam().names_option)) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CliProgramErrors,
    testing::Values(
        ErrorCase{"PngOnAFullDisk", {"--plot-circuit", "full.png"}, "--plot-circuit"},
        ErrorCase{"PdfOnAFullDisk", {"--plot-projectile", "full.pdf"}, "--plot-projectile"},
        ErrorCase{"PrintOnAFullDisk", {"--print-circuit", "full.pdf"}, "--print-circuit"},
        ErrorCase{"ValueWithALineBreak", {"--model", "--tanh\n"}, "--model"}),
    [](const testing::TestParamInfo<ErrorCase>& row) { return row.param.name; });

// The libraries' notices are kept off standard error, but an output may still be written there.
TEST(CliProgram, WritesAReportToStandardError) {
  QProcess program;
  // /dev/stderr is the child's own standard error, here the pipe that QProcess reads, so the
  // report must come back through it.
  program.start(QStringLiteral(TARVIK_CLI_PROGRAM), {"--report", "/dev/stderr"});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(program.readAllStandardError().contains("Coil calculations report"));
}

}  // namespace
}  // namespace tarvik::cli
