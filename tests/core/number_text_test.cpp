/*
 * Pins how numbers are read from typed text and how they are written for display and for files.
 * Reading comes in two strengths: leading_number takes what it can from the front of a text and
 * falls back to 0, while exact_number accepts a text only as a whole. Writing likewise ranges from
 * the rounded display forms, with their sign column and "n/a", to shortest_text, which must return
 * the same double through exact_number. Most tests are tables of a value and its expected text, so
 * a changed rule shows as the rows it breaks.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace tarvik {
namespace {

struct ParseCase {
  const char* text;
  double value;
};

class LeadingNumber : public testing::TestWithParam<ParseCase> {};

TEST_P(LeadingNumber, ReadsTheLeadingNumberOnly) {
  EXPECT_DOUBLE_EQ(leading_number(GetParam().text), GetParam().value) << GetParam().text;
}

// Leading blanks are skipped and reading stops at the first character that cannot continue the
// number, so "0,7" gives 0 and "7,5" gives 7. An exponent without digits is dropped ("1e+" is 1),
// &H starts a hexadecimal number (1F is 31), and a text with no number gives 0. Too large a number
// becomes the largest double with its sign, never infinity, and too small a one becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumber,
    testing::Values(ParseCase{"320", 320}, ParseCase{"0.7", 0.7}, ParseCase{"  25", 25},
                    ParseCase{"-3", -3}, ParseCase{"+4.5", 4.5}, ParseCase{".5", 0.5},
                    ParseCase{"-.5", -0.5}, ParseCase{"5.", 5}, ParseCase{"1e3", 1000},
                    ParseCase{"2.5E-2", 0.025}, ParseCase{"1e", 1}, ParseCase{"1e+", 1},
                    ParseCase{"12abc", 12}, ParseCase{"3 4", 3}, ParseCase{"0,7", 0},
                    ParseCase{"7,5", 7}, ParseCase{"", 0}, ParseCase{"   ", 0}, ParseCase{"abc", 0},
                    ParseCase{"-", 0}, ParseCase{".", 0}, ParseCase{"- 5", 0},
                    ParseCase{"&H1F", 31}, ParseCase{"&hff", 255}, ParseCase{"&H", 0},
                    ParseCase{"1e308", 1e308}, ParseCase{"1e400", DBL_MAX},
                    ParseCase{"-1e400", -DBL_MAX}, ParseCase{"1e-400", 0}));

struct FormatCase {
  double value;
  const char* text;
};

class NumberText : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberText, WritesTheProgramsForm) {
  EXPECT_EQ(number_text(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberText,
    testing::Values(
        FormatCase{0, " 0"}, FormatCase{40, " 40"}, FormatCase{0.7, " .7"}, FormatCase{-0.5, "-.5"},
        FormatCase{-30, "-30"}, FormatCase{424.824, " 424.824"}, FormatCase{12.5, " 12.5"},
        FormatCase{1234.5, " 1234.5"}, FormatCase{0.0001, " .0001"}, FormatCase{0.00001, " 1E-05"},
        FormatCase{-0.000025, "-2.5E-05"}, FormatCase{1e15, " 1E+15"},
        FormatCase{1.5e15, " 1.5E+15"}, FormatCase{999999999999999, " 999999999999999"},
        FormatCase{1e-300, " 1E-300"}, FormatCase{1e300, " 1E+300"}, FormatCase{0.1 + 0.2, " .3"},
        FormatCase{1.0 / 3, " .333333333333333"}, FormatCase{2.0 / 3, " .666666666666667"},
        FormatCase{-1e14, "-100000000000000"}, FormatCase{123456789012345.6, " 123456789012346"},
        FormatCase{9999999999999999.0, " 1E+16"}));

TEST(NumberItem, AddsOneTrailingBlank) {
  EXPECT_EQ(number_item(12.5), " 12.5 ");
  EXPECT_EQ(number_item(-12.5), "-12.5 ");
  EXPECT_EQ(single_number_item(100.0f), " 100 ");
  // The single form keeps seven significant digits, so 25.000006 rounds up in the fifth decimal.
  EXPECT_EQ(single_number_item(25.000006f), " 25.00001 ");
  EXPECT_EQ(single_number_item(0.25f), " .25 ");
}

struct FigureCase {
  double value;
  const char* text;
  const char* item;
};

class FigureText : public testing::TestWithParam<FigureCase> {};

TEST_P(FigureText, ShowsNotAvailableForWhatIsNotFinite) {
  EXPECT_EQ(number_text_or_na(GetParam().value), GetParam().text);
  EXPECT_EQ(number_item_or_na(GetParam().value), GetParam().item);
}

// The largest double is finite and is still written as a number. Both infinities and NaN give the
// same text, with the leading blank of a positive number, so the sign of an infinity is not shown.
INSTANTIATE_TEST_SUITE_P(
    Values, FigureText,
    testing::Values(FigureCase{12.5, " 12.5", " 12.5 "}, FigureCase{-0.5, "-.5", "-.5 "},
                    FigureCase{0, " 0", " 0 "},
                    FigureCase{DBL_MAX, " 1.79769313486232E+308", " 1.79769313486232E+308 "},
                    FigureCase{std::numeric_limits<double>::infinity(), " n/a", " n/a "},
                    FigureCase{-std::numeric_limits<double>::infinity(), " n/a", " n/a "},
                    FigureCase{std::numeric_limits<double>::quiet_NaN(), " n/a", " n/a "}));

TEST(FloorTo, RoundsTowardMinusInfinity) {
  EXPECT_DOUBLE_EQ(floor_to(1.239, 100), 1.23);
  // The second argument is the scale, not a count of decimals: -1.234 times 100 is -123.4, its
  // floor is -124, and dividing gives -1.24, where cutting off the digits would give -1.23.
  EXPECT_DOUBLE_EQ(floor_to(-1.234, 100), -1.24);
  EXPECT_DOUBLE_EQ(floor_to(-3.456, 100), -3.46);
  EXPECT_DOUBLE_EQ(floor_to(1234.56, 10), 1234.5);
}

struct ExactCase {
  const char* text;
  bool number;
  double value;
};

class ExactNumber : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactNumber, TakesOnlyATextThatIsOneFiniteNumber) {
  const std::optional<double> value = exact_number(GetParam().text);
  ASSERT_EQ(value.has_value(), GetParam().number) << GetParam().text;
  // A refused text has no value, so 0 stands in for it and matches the 0 in its row; the check
  // above tells it from a real "0".
  EXPECT_EQ(value.value_or(0), GetParam().value);
}

// Blanks at either end, a leading plus and a decimal comma are all refused, although
// leading_number accepts or skips past them. The words "inf" and "nan" and the overflowing 1e999
// are refused too, so a returned value is finite.
INSTANTIATE_TEST_SUITE_P(Texts, ExactNumber,
                         testing::Values(ExactCase{"1500", true, 1500},
                                         ExactCase{"1.25e3", true, 1250},
                                         ExactCase{"-0.5", true, -0.5}, ExactCase{".5", true, 0.5},
                                         ExactCase{"0", true, 0}, ExactCase{"", false, 0},
                                         ExactCase{" 1", false, 0}, ExactCase{"1 ", false, 0},
                                         ExactCase{"+1", false, 0}, ExactCase{"0,5", false, 0},
                                         ExactCase{"abc", false, 0}, ExactCase{"inf", false, 0},
                                         ExactCase{"nan", false, 0}, ExactCase{"1e999", false, 0}));

struct CommaCase {
  const char* text;
  bool comma;
};

class DecimalComma : public testing::TestWithParam<CommaCase> {};

TEST_P(DecimalComma, IsACommaWhereTheNumberGoesOn) {
  EXPECT_EQ(has_decimal_comma(GetParam().text), GetParam().comma) << GetParam().text;
}

// The comma counts only straight after an optional sign and the whole digits, if there are any,
// and with a digit right behind it. "7," and "5, 3" therefore do not count, nor does "1.5,3",
// whose decimal point has already come.
INSTANTIATE_TEST_SUITE_P(Texts, DecimalComma,
                         testing::Values(CommaCase{"0,7", true}, CommaCase{" -12,5", true},
                                         CommaCase{",5", true}, CommaCase{"+3,25e2", true},
                                         CommaCase{"0.7", false}, CommaCase{"7,", false},
                                         CommaCase{"1.5,3", false}, CommaCase{"a,5", false},
                                         CommaCase{"", false}, CommaCase{",", false},
                                         CommaCase{"5, 3", false}));

TEST(ShortestText, ReadsBackToTheSameDouble) {
  EXPECT_EQ(shortest_text(1500), "1500");
  EXPECT_EQ(shortest_text(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(shortest_text(-2.5e-7), "-2.5e-07");
  for (double value : {1.0 / 3, 123456.789, 1e-300, 4.9e-324}) {
    // Compared with EXPECT_EQ because EXPECT_DOUBLE_EQ would let a difference of a few units in
    // the last place pass. The last value, 4.9e-324, is the smallest positive double, so
    // exact_number must not refuse subnormal numbers.
    EXPECT_EQ(exact_number(shortest_text(value)), value) << value;
  }
}

struct SignificantCase {
  double value;
  int digits;
  const char* text;
};

class SignificantText : public testing::TestWithParam<SignificantCase> {};

TEST_P(SignificantText, RoundsToTheDigitsWithoutATail) {
  EXPECT_EQ(significant_text(GetParam().value, GetParam().digits), GetParam().text)
      << GetParam().value;
}

// Digits are counted from the first nonzero one, so 1234567 to four digits is 1235000, filled up
// with zeros, and -0.000123456 to three is -0.000123. Zeros at the end of the decimals are
// dropped, a carry may lengthen the number (99.96 becomes 100), and NaN and infinity are written
// as words instead of "n/a".
INSTANTIATE_TEST_SUITE_P(
    Values, SignificantText,
    testing::Values(SignificantCase{372.8480694713096, 4, "372.8"},
                    SignificantCase{14.00634, 4, "14.01"}, SignificantCase{1234567, 4, "1235000"},
                    SignificantCase{-0.000123456, 3, "-0.000123"},
                    SignificantCase{0.1 + 0.2, 4, "0.3"}, SignificantCase{99.96, 3, "100"},
                    SignificantCase{0, 4, "0"}, SignificantCase{2.5e-7, 2, "2.5e-07"},
                    SignificantCase{NAN, 4, "nan"}, SignificantCase{-INFINITY, 4, "-inf"}));

}  // namespace
}  // namespace tarvik
