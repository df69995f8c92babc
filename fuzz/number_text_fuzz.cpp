// The number-to-text rule on any double and any float: the text has the program's form and
// the leading-number parse reads it back to the same value within its significant digits.
// The input's first 8 bytes are the double, the next 4 (when present) the float.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "check.h"
#include "core/number_text.h"

namespace {

using tarvik::fuzz::require;

// The shape of the text: a blank or the minus sign by the sign of the value, no zero before
// the point, no trailing zero or point after the last digit, at most `digits` significant
// digits, and the exponent form exactly for magnitudes of 10^digits and above or below 1e-4.
void require_form(const std::string& text, double value, double read, int digits) {
  require(text.size() >= 2, "the text holds a sign and a digit", text);
  require(text[0] == (value < 0 ? '-' : ' '), "a blank or the minus sign first", text);
  if (value == 0) {
    require(text == " 0", "zero is \" 0\"", text);
    return;
  }
  const auto e = text.find('E');
  const std::string mantissa = text.substr(1, e == std::string::npos ? std::string::npos : e - 1);
  require(mantissa.substr(0, 2) != "0." && mantissa != "0", "no zero before the point", text);
  if (mantissa.find('.') != std::string::npos) {
    require(mantissa.back() != '0' && mantissa.back() != '.', "no trailing zeros", text);
  }
  int significant = 0;
  bool leading = true;
  for (const char c : mantissa) {
    if (c < '0' || c > '9') continue;
    leading = leading && c == '0';
    if (!leading) ++significant;
  }
  require(significant >= 1 && significant <= digits, "at most the significant digits", text);
  const double magnitude = std::fabs(read);
  const bool exponent_form = magnitude >= std::pow(10.0, digits) || magnitude < 1e-4;
  require((e != std::string::npos) == exponent_form, "the exponent form by magnitude", text);
}

// `relative`: half a unit in the last of the significant digits, relative to the value; the
// double nearest to the text adds half a unit in its own last place, and `smallest` is the
// spacing of the type's subnormals, which hold fewer digits.
void require_round_trip(const std::string& text, double value, double relative, double smallest) {
  const double read = tarvik::leading_number(text);
  require(std::isfinite(read), "the text reads back finite", text);
  const double error = std::fabs(read - value);
  require(error <= relative * std::fabs(value) + DBL_EPSILON * std::fabs(read) + smallest,
          "the text reads back to the value within its digits", text);
}

void check_double(double value) {
  const std::string text = tarvik::number_text(value);
  require(tarvik::number_item(value) == text + " ", "an item is the text and a blank", text);
  require(tarvik::number_text_or_na(value) == (std::isfinite(value) ? text : " n/a"),
          "n/a only for what is not finite", text);
  if (!std::isfinite(value)) return;
  const double read = tarvik::leading_number(text);
  require_form(text, value, read, 15);
  require_round_trip(text, value, 5e-15, DBL_TRUE_MIN);
  // 15 digits survive the way through a double and back unchanged.
  if (std::fabs(read) >= DBL_MIN) {
    require(tarvik::number_text(read) == text, "the text read back writes the same text", text);
  }
}

void check_float(float value) {
  const std::string text = tarvik::single_number_text(value);
  require(tarvik::single_number_item(value) == text + " ", "an item is the text and a blank", text);
  if (!std::isfinite(value)) return;
  require_form(text, value, tarvik::leading_number(text), 7);
  require_round_trip(text, value, 5e-7, FLT_TRUE_MIN);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= sizeof(double)) {
    double value;
    std::memcpy(&value, data, sizeof value);
    check_double(value);
  }
  if (size >= sizeof(double) + sizeof(float)) {
    float value;
    std::memcpy(&value, data + sizeof(double), sizeof value);
    check_float(value);
  }
  return 0;
}
