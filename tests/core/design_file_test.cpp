/*
 * Checks that a design survives being written as JSON text and read again, and that a text which
 * is no valid design is refused with a message naming its fault. The reading tests wrap a few
 * members in a common frame, pass the text to read_design_text or, through temporary files, to
 * read_design_file, and look at the design or the error that comes back. The writing tests fill a
 * Design, turn it into text with design_file_text and read that text back, so the writer and the
 * reader are held to each other.
 */
#include "core/design_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tarvik {
namespace {

// Both arguments go in as raw JSON, neither quoted nor escaped. A version passed as 1.5 therefore
// becomes a JSON number, while one passed with its own quotes becomes a JSON string, and the
// caller must quote the members' keys and texts.
std::string document(const std::string& design_members, const std::string& version = "1") {
  return R"({"format": "tarvik-rlc design", "version": )" + version + R"(, "design": {)" +
         design_members + "}}";
}

std::string curve_of(int rows, const std::string& row = R"(["100", "0.5"])") {
  std::string curve = "[";
  // The comma goes before each row but the first, so no trailing comma makes the array invalid
  // JSON, and zero rows give an empty array.
  for (int i = 0; i < rows; ++i) curve += (i ? ", " : "") + row;
  return curve + "]";
}

// A file's text and a part of the message it is refused with; empty: it is read.
struct RefusalCase {
  const char* name;
  std::string text;
  std::string error_part;
};

class ReadDesignText : public testing::TestWithParam<RefusalCase> {};

TEST_P(ReadDesignText, RefusesAWholeFileWithItsOwnMessage) {
  const DesignRead read = read_design_text(GetParam().text);
  if (GetParam().error_part.empty()) {
    EXPECT_TRUE(read.design.has_value()) << read.error;
    return;
  }
  EXPECT_FALSE(read.design.has_value());
  EXPECT_NE(read.error.find(GetParam().error_part), std::string::npos) << read.error;
}

// An empty error part marks the texts that must be read, several of which sit beside a near miss.
// A version of 1.0 passes as a whole number where 1.5 does not; an empty "time-off-us" is allowed
// where "12us" is not; 39 pairs of texts are a curve, but 38 pairs, or 39 pairs of bare numbers,
// are not. "Truncated" keeps 72 of the 73 characters and so loses just the final brace, and
// "TooLarge" is one byte over the limit.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadDesignText,
    testing::Values(
        RefusalCase{"Minimal", document(""), ""},
        RefusalCase{"OlderVersion", document(R"("turns": "330")", "1.0"), ""},
        RefusalCase{"Empty", "", "empty"}, RefusalCase{"NotJson", "turns=330", "not a JSON value"},
        RefusalCase{"Truncated", document(R"("turns": "330")").substr(0, 72), "ends inside"},
        RefusalCase{"TooLarge", std::string(kMaxDesignFileBytes + 1, ' '), "larger than 1 MiB"},
        RefusalCase{"NotUtf8", document("\"turns\": \"3\xFF\""), "UTF-8"},
        RefusalCase{"ByteOrderMark", "\xEF\xBB\xBF" + document(""), "byte-order mark"},
        RefusalCase{"RepeatedKey", document(R"("turns": "1", "turns": "2")"), "repeated"},
        RefusalCase{"AnArray", "[]", "an array, not a design file"},
        RefusalCase{"NoFormat", R"({"version": 1, "design": {}})", "no \"format\""},
        RefusalCase{"OtherFormat", R"({"format": "x", "version": 1, "design": {}})",
                    "format is not"},
        RefusalCase{"NewerVersion", document("", "3"), "version 3 is newer"},
        RefusalCase{"FractionalVersion", document("", "1.5"), "whole number"},
        RefusalCase{"VersionAsText", document("", "\"1\""), "whole number"},
        RefusalCase{"NoDesign", R"({"format": "tarvik-rlc design", "version": 1})",
                    "\"design\" is missing"},
        RefusalCase{"NumberForText", document(R"("turns": 330)"), "\"turns\" is a number"},
        RefusalCase{"OnOffWord", document(R"("projectile": "yes")"), "\"projectile\" is \"yes\""},
        RefusalCase{"GraphWord", document(R"("graph": "on")"), "\"graph\" is \"on\""},
        RefusalCase{"TopologyCode", document(R"("topology": "6")"), "topology from 0 to 5"},
        RefusalCase{"Model", document(R"("model": "Tanh")"), "\"model\" is \"Tanh\""},
        RefusalCase{"TimeText", document(R"("time-off-us": "12us")"), "a time in us"},
        RefusalCase{"TimeEmpty", document(R"("time-off-us": "")"), ""},
        RefusalCase{"CurveShort", document("\"bh-curve\": " + curve_of(38)), "39 pairs"},
        RefusalCase{"CurveNumbers", document("\"bh-curve\": " + curve_of(39, "[100, 0.5]")),
                    "39 pairs"},
        RefusalCase{"CurveWhole", document("\"bh-curve\": " + curve_of(39)), ""},
        RefusalCase{"RunValueNumber", document(R"("run-resistance-ohm": 0.657)"),
                    "\"run-resistance-ohm\" is a number"},
        RefusalCase{"RunValueText", document(R"("run-inductance-uh": "400 uH")"),
                    "\"run-inductance-uh\" is \"400 uH\", not a number"}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

TEST(ReadDesignText, KeepsTextsAsTypedAndListsUnknownKeys) {
  // The two keys the table does not know hold a number and an object, showing that an unknown
  // value may have a form that would be refused under a known text key.
  const DesignRead read =
      read_design_text(document(R"("later-key": 5, "turns": " 0,7abc", "bh-curve": )" +
                                curve_of(39) + R"(, "other": {"x": 1})"));
  ASSERT_TRUE(read.design) << read.error;
  // The leading blank, the comma and the trailing letters all stay: reading the file neither trims
  // the field nor turns it into a number.
  EXPECT_EQ(*read.design->value("turns"), " 0,7abc");
  EXPECT_EQ(read.design->value("voltage"), nullptr);  // missing keys keep their defaults
  ASSERT_TRUE(read.design->bh_curve);
  // Index 38 is the last of the 39 pairs, and b is the second text of its pair.
  EXPECT_EQ((*read.design->bh_curve)[38].b, "0.5");
  EXPECT_EQ(read.unknown_keys, (std::vector<std::string>{"later-key", "other"}));
}

TEST(ReadDesignFile, RefusesWhatCannotBeReadOrIsNoFileAndStopsPastTheLimit) {
  const std::filesystem::path folder = testing::TempDir();
  EXPECT_EQ(read_design_file((folder / "no such design.tarvik").string()).error,
            "it cannot be read");
  // The folder exists but is no regular file, so it gets a message of its own, apart from the one
  // for a missing path.
  EXPECT_EQ(read_design_file(folder.string()).error, "it is not a regular file");

  const std::filesystem::path large = folder / "large.tarvik";
  // The temporary stream is closed at the end of this statement, so the whole file is on disk
  // before it is read. A valid document followed by blanks leaves the size as the reason for
  // refusing it.
  std::ofstream(large) << document("") << std::string(2 * kMaxDesignFileBytes, ' ');
  EXPECT_EQ(read_design_file(large.string()).error, "it is larger than 1 MiB");

  const std::filesystem::path small = folder / "small.tarvik";
  std::ofstream(small) << document(R"("turns": "330")");
  const DesignRead read = read_design_file(small.string());
  ASSERT_TRUE(read.design) << read.error;
  EXPECT_EQ(*read.design->value("turns"), "330");
}

TEST(DesignFileText, ReadsBackAsTheSameDesignWithEveryKey) {
  Design design = default_design();
  // A leading blank, a quote, a backslash, a line feed and a tab: the last four must be escaped
  // inside a JSON string, and the blank must not be trimmed.
  design.set("turns", " 3\"30\\\n\t");
  design.set("time-off-us", "1234.5");
  CurveTexts curve;
  // Each cell gets a different text, so a swapped column or a shifted row would break the
  // comparison below; the second column also carries a character outside ASCII.
  for (std::size_t i = 0; i < curve.size(); ++i)
    curve[i] = {std::to_string(i), "\u00e9" + std::to_string(i)};
  design.bh_curve = curve;
  const std::string text = design_file_text(design);
  const DesignRead read = read_design_text(text);
  ASSERT_TRUE(read.design) << read.error << "\n" << text;
  EXPECT_EQ(*read.design, design);
  EXPECT_TRUE(read.unknown_keys.empty());
  // Pins the layout as well as the escapes: the key starts a line of its own, indented by four
  // blanks, with its value on the same line.
  EXPECT_NE(text.find("\n    \"turns\": \" 3\\\"30\\\\\\n\\t\",\n"), std::string::npos) << text;
}

TEST(DesignFileText, WritesTheRunValuesExactlyAfterTheTableAndReadsThemBack) {
  Design design = default_design();
  // This sum is not the double nearest to 0.3, so a text rounded to 15 digits would read back as
  // another number; 17 digits are needed here.
  design.run_resistance_ohm = 0.1 + 0.2;
  design.run_inductance_uh = 400.12345;
  const std::string text = design_file_text(design);
  const DesignRead read = read_design_text(text);
  ASSERT_TRUE(read.design) << read.error << "\n" << text;
  EXPECT_EQ(*read.design, design);
  EXPECT_TRUE(read.unknown_keys.empty());
  // The run values follow the table's last written key in a fixed order, are quoted like the other
  // values, and leave no comma before the closing brace.
  EXPECT_NE(text.find("\"time-off-us\": \"\",\n    \"run-resistance-ohm\": "
                      "\"0.30000000000000004\",\n    \"run-inductance-uh\": \"400.12345\"\n  }"),
            std::string::npos)
      << text;
}

TEST(DesignFileText, HoldsNoRunValuesWhereTheDesignHoldsNone) {
  const std::string text = design_file_text(default_design());
  // Looks for the bare prefix, so a run key written with an empty value would fail here too.
  EXPECT_EQ(text.find("run-"), std::string::npos) << text;
  EXPECT_FALSE(read_design_text(text).design->run_resistance_ohm);
}

// The byte 0xFF cannot occur in UTF-8, and the reader refuses text that is not UTF-8. The writer
// therefore puts the replacement character U+FFFD in its place, the bytes EF BF BD, and the field
// reads back changed but the file stays readable.
TEST(DesignFileText, WritesValidUtf8WhateverAFieldHolds) {
  Design design;
  design.set("turns", "5\xff");
  const DesignRead read = read_design_text(design_file_text(design));
  ASSERT_TRUE(read.design) << read.error;
  EXPECT_EQ(*read.design->value("turns"), "5\xEF\xBF\xBD");
}

struct LaterKeyCase {
  const char* key;
  const char* value;
  bool written;
};

class LaterKeys : public ::testing::TestWithParam<LaterKeyCase> {};

// A key left out reads back as its default, so "off" returns although the text does not mention
// it. This holds only while the default the writer compares with is the one the reader fills in.
TEST_P(LaterKeys, AreWrittenOnlyAwayFromTheirDefaultAndReadBackEitherWay) {
  const LaterKeyCase& c = GetParam();
  Design design = default_design();
  design.set(c.key, c.value);
  const std::string text = design_file_text(design);
  // The key is searched for with its quotes, so a longer key that merely contains it does not
  // count.
  EXPECT_EQ(text.find("\"" + std::string(c.key) + "\"") != std::string::npos, c.written) << text;
  const DesignRead read = read_design_text(text);
  ASSERT_TRUE(read.design) << read.error;
  EXPECT_EQ(*read.design->value(c.key), c.value);
}

INSTANTIATE_TEST_SUITE_P(AutoAxes, LaterKeys,
                         ::testing::Values(LaterKeyCase{"auto-force", "on", true},
                                           LaterKeyCase{"auto-speed", "on", true},
                                           LaterKeyCase{"auto-force", "off", false},
                                           LaterKeyCase{"auto-speed", "off", false}));

}  // namespace
}  // namespace tarvik
