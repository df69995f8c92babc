#pragma once
// The program's number rules, used wherever a number is read from or written into a text.
//
// - leading_number: the value of a field's text. Leading blanks are skipped, then an
//   optional sign, digits with "." as the only decimal mark and an optional exponent; the
//   first other character ends the number. "&H" starts a hexadecimal number. Text without a
//   leading number reads 0. The locale plays no part: "0,7" reads 0. A number beyond the
//   range of a double saturates at the largest finite double, so a typed value never turns
//   into an infinity.
// - number_text: a blank (or the minus sign), then at most 15 significant digits with no
//   zero before the point and no trailing zeros; exponent form ("1E-05", "1.5E+15") for
//   magnitudes of 1e15 and above or below 0.0001.
// - number_item / single_number_item: a number inside a printed line: number_text followed
//   by one blank; the single-precision form has at most 7 significant digits.
// - number_text_or_na / number_item_or_na: a figure shown on a graph; one that overflowed or
//   has no value (an infinity or NaN) shows as " n/a" in its place, so that no infinity or
//   NaN is ever shown.
// - floor_to(x, k): the display rounding Int(k * x) / k, with Int the floor.
// - shortest_text: the shortest decimal text that reads back to the same double; a value
//   that is not finite gives "nan", "inf" or "-inf".
// - significant_text: the value rounded to `digits` significant digits (half away from zero),
//   then in the shortest form, so that no trailing zeros and no binary tail show: 14.00634 to
//   four digits gives "14.01", 1234567 gives "1235000". Not finite as in shortest_text.
// - exact_number: the value of a text that is one finite number in that form and nothing
//   else (a value the user gives outside a field); none for any other text.
// - has_decimal_comma: the text's number goes on after a comma ("0,7", ",5"), as where a
//   comma is the decimal mark; leading_number reads only what comes before it.

#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

double leading_number(std::string_view text);

std::string number_text(double value);
std::string single_number_text(float value);

std::string number_item(double value);
std::string single_number_item(float value);

inline constexpr const char* kNumberNotAvailable = " n/a";
std::string number_text_or_na(double value);
std::string number_item_or_na(double value);

double floor_to(double value, double k);

std::string shortest_text(double value);
std::string significant_text(double value, int digits);
std::optional<double> exact_number(std::string_view text);
bool has_decimal_comma(std::string_view text);

}  // namespace tarvik
