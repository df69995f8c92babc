/*
 * Tests the JSON reader and the UTF-8 functions used beside it. One table feeds whole texts to
 * `read` and expects either a value or a message naming the fault; a second test walks through a
 * parsed value by key, index and kind. The last table gives byte sequences to the validity check
 * and to the repair, which must agree: a valid text comes back unchanged.
 */
#include "core/json_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "core/utf8.h"

namespace tarvik::json {
namespace {

// A text and what reading it gives: empty `error_part` for a text that must be read.
struct ReadCase {
  std::string text;
  std::string error_part;
};

class ReadText : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadText, AcceptsStrictJsonAndNamesTheFault) {
  const ReadResult result = read(GetParam().text);
  if (GetParam().error_part.empty()) {
    EXPECT_TRUE(result.value.has_value()) << GetParam().text << ": " << result.error;
  } else {
    EXPECT_FALSE(result.value.has_value()) << GetParam().text;
    EXPECT_NE(result.error.find(GetParam().error_part), std::string::npos)
        << GetParam().text << " gave: " << result.error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadText,
    testing::Values(
        ReadCase{R"({"a": "b", "n": [1, -2.5e3, 0, true, false, null]})", ""},
        ReadCase{" \r\n\t{ }\n", ""}, ReadCase{"[]", ""}, ReadCase{R"("\u00e9\ud83d\ude00")", ""},
        ReadCase{"", "empty"}, ReadCase{"  \n", "empty"},
        ReadCase{"\xEF\xBB\xBF{}", "byte-order mark"}, ReadCase{"{\"a\": \"\xFF\"}", "UTF-8"},
        ReadCase{"{\"a\": \"\xED\xA0\x80\"}", "UTF-8"},  // an encoded surrogate
        ReadCase{R"({"a": 1, "a": 2})", "\"a\" is repeated"},
        ReadCase{R"({"a": 1} x)", "after the end"}, ReadCase{R"({"a": 1)", "ends inside an object"},
        ReadCase{"[1, 2", "ends inside an array"}, ReadCase{R"({"a" 1})", "':'"},
        ReadCase{R"({a: 1})", "key"}, ReadCase{R"({"a": 1 "b": 2})", "','"},
        ReadCase{"[1 2]", "','"}, ReadCase{R"(["abc)", "not closed"},
        ReadCase{"[\"a\tb\"]", "control character"}, ReadCase{R"(["\x"])", "unknown escape"},
        ReadCase{R"(["\ud800"])", "\\u escape"}, ReadCase{R"(["\udc00x"])", "\\u escape"},
        ReadCase{R"(["\u12g4"])", "\\u escape"}, ReadCase{"[01]", "leading zero"},
        ReadCase{"[1.]", "after its point"}, ReadCase{"[1e]", "exponent"},
        ReadCase{"[1e999]", "out of range"}, ReadCase{"[+1]", "not a JSON value"},
        ReadCase{"[nul]", "not a JSON value"}, ReadCase{"{\"a\":\n\n?}", "line 3"},
        ReadCase{std::string(kMaxDepth, '[') + std::string(kMaxDepth, ']'), ""},
        ReadCase{std::string(kMaxDepth + 1, '[') + std::string(kMaxDepth + 1, ']'),
                 "nested too deeply"}));

TEST(ReadText, KeepsMembersInOrderWithTheirValues) {
  const ReadResult result = read(R"({"z": "t\"\\\/\n", "a": [2, {"k": -0.5}], "m": null})");
  ASSERT_TRUE(result.value);
  // Keys and values are parallel lists, index for index, in the order of the text: z stays ahead
  // of a, without sorting.
  const Object& object = *result.value->as_object();
  ASSERT_EQ(object.keys.size(), 3u);
  EXPECT_EQ(object.keys[0], "z");
  EXPECT_EQ(*object.values[0].as_string(), "t\"\\/\n");
  const Array& array = *result.value->member("a")->as_array();
  EXPECT_EQ(*array[0].as_number(), 2);
  EXPECT_EQ(*array[1].member("k")->as_number(), -0.5);
  EXPECT_EQ(result.value->member("missing"), nullptr);
  EXPECT_STREQ(kind_name(object.values[2]), "null");
  // The two escapes form one surrogate pair and must be joined into a single character of four
  // UTF-8 bytes; encoding each half alone would give six.
  EXPECT_EQ(read(R"("\ud83d\ude00")").value->as_string()->size(), 4u);  // one code point
}

struct Utf8Case {
  std::string text;
  bool valid;
  std::string repaired;
};

class Utf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, ValidatesAndReplacesEachMaximalInvalidSubpart) {
  EXPECT_EQ(is_valid_utf8(GetParam().text), GetParam().valid);
  EXPECT_EQ(valid_utf8(GetParam().text), GetParam().repaired);
}

// The UTF-8 bytes of U+FFFD, the replacement character.
const std::string kFffd = "\xEF\xBF\xBD";

// The number of replacements depends on how far a sequence could still have become valid. After ED
// the byte A0 is not allowed, so ED, A0 and 80 are replaced one by one; F4 90 80 80 would lie
// above U+10FFFF and gives four. E2 82 is a proper start of a three-byte character, so both bytes
// share one replacement, and a following "x" is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8,
    testing::Values(Utf8Case{"plain", true, "plain"}, Utf8Case{"\xC3\xA9", true, "\xC3\xA9"},
                    Utf8Case{"\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
                    Utf8Case{"5\xFF", false, "5" + kFffd},
                    Utf8Case{"\xC0\xAF", false, kFffd + kFffd},              // overlong
                    Utf8Case{"\xED\xA0\x80", false, kFffd + kFffd + kFffd},  // surrogate
                    Utf8Case{"\xF4\x90\x80\x80", false, kFffd + kFffd + kFffd + kFffd},
                    Utf8Case{"\xE2\x82", false, kFffd},  // cut short: one replacement
                    Utf8Case{"\xE2\x82x", false, kFffd + "x"},
                    Utf8Case{"\xF0\x9F\x98", false, kFffd}));

}  // namespace
}  // namespace tarvik::json
