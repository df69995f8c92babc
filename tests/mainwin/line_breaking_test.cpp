/*
 * Runs break_lines over a table of texts and compares the lines it returns with the expected ones.
 * The width of a text comes from a callback, which here counts characters, so the expected breaks
 * can be counted by hand.
 */
#include "mainwin/line_breaking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvik {
namespace {

struct BreakCase {
  const char* name;
  const char* text;
  double room;  // characters: every character is one unit wide here
  std::vector<std::string> lines;
};

class BreakLines : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakLines, FitTheRoomAndKeepTheText) {
  const BreakCase& c = GetParam();
  const QStringList lines = break_lines(QString::fromUtf8(c.text), c.room, [](const QString& t) {
    return static_cast<double>(t.size());
  });
  std::vector<std::string> got;
  for (const QString& line : lines) got.push_back(line.toStdString());
  EXPECT_EQ(got, c.lines);
}

// Room is inclusive: 20 characters fit in 20. In room for 17, "Notes: Warning!!" takes 16 and "
// The" would make 20, so the line ends there and the blank at the break is dropped. An empty text
// still gives one line, and room for nothing still takes one character a line, so the breaking
// ends.
INSTANTIATE_TEST_SUITE_P(
    Texts, BreakLines,
    ::testing::Values(
        BreakCase{"FitsAsItStands", "Turns per layer:  40", 20, {"Turns per layer:  40"}},
        BreakCase{"EmptyLine", "", 10, {""}},
        BreakCase{"AtTheLastBlankThatFits",
                  "Notes: Warning!! The layer",
                  17,
                  {"Notes: Warning!!", "The layer"}},
        BreakCase{"SeveralLines", "aa bb cc dd", 5, {"aa bb", "cc dd"}},
        BreakCase{"ALeadingBlankStays", " .7 cm", 6, {" .7 cm"}},
        // rejected: a word wider than the room is cut, never left to run off the edge
        BreakCase{"AWordWiderThanTheRoom", "----------", 4, {"----", "----", "--"}},
        BreakCase{"NoRoomAtAll", "abc", 0, {"a", "b", "c"}}),
    [](const ::testing::TestParamInfo<BreakCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tarvik
