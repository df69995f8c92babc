// The B-H curve as text: 39 rows of two texts, or the problem with it.

#include "core/curve_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tarvik {
namespace {

// Row i reads "i, 2i", so the last of 39 rows is "38, 76". `end` follows each row, the last
// included, which is why the case without a final newline adds its own "38, 76" to 38 rows.
std::string rows(int count, const std::string& end = "\n") {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(i) + ", " + std::to_string(2 * i) + end;
  return text;
}

struct CurveCase {
  const char* name;
  std::string text;
  std::string problem;  // empty: the text holds a curve
};

class CurveText : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveText, GivesTheRowsOrTheProblem) {
  const CurveParse parse = parse_curve_text(GetParam().text, "'c.csv'");
  EXPECT_EQ(parse.problem, GetParam().problem);
  if (!parse.problem.empty()) return;
  EXPECT_EQ(parse.rows[0].h, "0");
  EXPECT_EQ(parse.rows[0].b, "0");
  EXPECT_EQ(parse.rows[38].h, "38");
  EXPECT_EQ(parse.rows[38].b, "76");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CurveText,
    testing::Values(CurveCase{"ThirtyNineRows", rows(39), ""},
                    CurveCase{"NoLastNewline", rows(38) + "38, 76", ""},
                    CurveCase{"WindowsLineEnds", rows(39, "\r\n"), ""},
                    CurveCase{"CommentsAndBlankLines", "# H, B\n\n  \t\n" + rows(39) + "\n#end\n",
                              ""},
                    CurveCase{"ThirtyEightRows", rows(38), "'c.csv' holds 38 rows, not 39"},
                    CurveCase{"FortyRows", rows(40), "'c.csv' holds 40 rows, not 39"},
                    CurveCase{"Empty", "", "'c.csv' holds 0 rows, not 39"},
                    CurveCase{"NoComma", "# x\n1 2\n" + rows(39),
                              "line 2 does not hold two texts separated by one comma"},
                    CurveCase{"TwoCommas", rows(3) + "1,2,3\n",
                              "line 4 does not hold two texts separated by one comma"}),
    [](const testing::TestParamInfo<CurveCase>& c) { return std::string(c.param.name); });

// A lone comma between blanks is still a row, of two empty texts: two written rows and rows(37)
// make the 39. Only the outer blanks go; those inside "a b c" stay.
TEST(CurveText, KeepsEachTextAsWrittenBetweenItsBlanks) {
  const CurveParse parse = parse_curve_text(" 0.7 ,\t a b c \n , \n" + rows(37), "'c.csv'");
  ASSERT_EQ(parse.problem, "");
  EXPECT_EQ(parse.rows[0].h, "0.7");
  EXPECT_EQ(parse.rows[0].b, "a b c");
  EXPECT_EQ(parse.rows[1].h, "");
  EXPECT_EQ(parse.rows[1].b, "");
}

TEST(CurveFuzz, AnyTextGivesACurveOrAProblem) {
  // The fixed seed gives the same sequence of texts on each run, so a failing trial number can be
  // reproduced.
  std::mt19937 random(7);
  const char alphabet[] = {'0', '1', '.', ',', ' ', '\n', '\r', '#', 'a', '\t', '-', '\0'};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1);
  std::uniform_int_distribution<int> length(0, 600);
  int curves = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    // Every fourth trial starts from a whole curve and appends only comment lines, since random
    // characters alone would hardly ever form 39 rows.
    std::string text = trial % 4 == 0 ? rows(39) : "";
    const int n = length(random);
    for (int i = 0; i < n; ++i) {
      const char c = alphabet[pick(random)];
      if (trial % 4 == 0) {
        if (c == ',') text += "\n#";  // keeps the rows a curve
      } else {
        text += c;
      }
    }
    const CurveParse parse = parse_curve_text(text, "'f'");
    if (parse.problem.empty()) {
      ++curves;
      for (const CurvePoint& point : parse.rows) {
        ASSERT_EQ(point.h.find(','), std::string::npos) << trial;
        ASSERT_EQ(point.b.find(','), std::string::npos) << trial;
      }
    } else {
      ASSERT_TRUE(parse.problem.starts_with("line ") || parse.problem.starts_with("'f' holds "))
          << parse.problem;
    }
  }
  // Without this the test would also pass if the parser refused every text, and the comma checks
  // would never run.
  EXPECT_GT(curves, 0);
}

}  // namespace
}  // namespace tarvik
