/*
 * Turns text into doubles and doubles into text, with a lenient and a strict way in and two styles
 * out. leading_number takes what it can from the front of a text and falls back to 0, while
 * exact_number accepts the whole text or nothing. On the way out, the number_text family goes
 * through format_number, with 15 digits for a double and 7 for a single, whereas shortest_text and
 * significant_text end in std::to_chars. No state is kept between calls.
 */
#include "core/number_text.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarvik {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Only infinities change, each to the largest finite double of its sign; a NaN passes through.
double saturate(double value) {
  if (std::isinf(value)) return std::signbit(value) ? -DBL_MAX : DBL_MAX;
  return value;
}

double hexadecimal_number(std::string_view digits) {
  double value = 0;
  for (char c : digits) {
    int d;
    if (is_digit(c)) {
      d = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      break;
    }
    // "1F" gives 1 * 16 + 15 = 31. Summing in a double lets a very long text lose low digits or
    // reach infinity, which saturate then catches, where an integer would overflow.
    value = value * 16 + d;
  }
  return saturate(value);
}

// Formats |value| with `digits` significant digits, choosing the exponent form outside
// [1e-4, 10^digits), and prefixes a blank or the minus sign.
std::string format_number(double value, int digits) {
  // Taken apart from the rest so that -0.0 also shows as " 0", without a minus sign.
  if (value == 0) return " 0";
  if (!std::isfinite(value)) return std::isnan(value) ? " nan" : (value > 0 ? " inf" : "-inf");
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, std::fabs(value));
  // buffer: d.ddddde[+-]xx; rounding to `digits` digits may already have moved the exponent.
  std::string text(buffer);
  const auto e_pos = text.find('e');
  // The number after the 'e' keeps its sign: "1.50000e-05" gives -5.
  const int exponent = std::atoi(text.c_str() + e_pos + 1);
  std::string mantissa(1, text[0]);  // the digits only, without the point
  mantissa.append(text, 2, e_pos - 2);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  std::string out(1, value < 0 ? '-' : ' ');
  if (exponent >= digits || exponent < -4) {
    out.push_back(mantissa[0]);
    if (mantissa.size() > 1) {
      out.push_back('.');
      out.append(mantissa, 1);
    }
    char exp_text[16];
    std::snprintf(exp_text, sizeof exp_text, "E%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    out.append(exp_text);
  } else if (exponent < 0) {
    out.push_back('.');
    // 0.00123 has exponent -3 and mantissa "123", so two zeros go in after the point: " .00123".
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out.append(mantissa);
  } else {
    const auto int_digits = static_cast<size_t>(exponent + 1);
    // 1500 has mantissa "15" and four integer digits, so the two stripped zeros are put back; 12.5
    // has mantissa "125" and two integer digits, so the point goes after "12".
    if (mantissa.size() <= int_digits) {
      out.append(mantissa);
      out.append(int_digits - mantissa.size(), '0');
    } else {
      out.append(mantissa, 0, int_digits);
      out.push_back('.');
      out.append(mantissa, int_digits);
    }
  }
  return out;
}

}  // namespace

double leading_number(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (text.size() - i >= 2 && text[i] == '&' && (text[i + 1] == 'H' || text[i + 1] == 'h')) {
    return hexadecimal_number(text.substr(i + 2));
  }
  const size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Digits on both sides of the point count together, so ".5" and "5." are numbers, while a lone
  // "-" or "." reads 0.
  size_t mantissa_digits = 0;
  while (i < text.size() && is_digit(text[i])) ++i, ++mantissa_digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && is_digit(text[i])) ++i, ++mantissa_digits;
  }
  if (mantissa_digits == 0) return 0;
  size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    // A second index looks ahead, so that an 'e' without digits after it is left out of the
    // number: "2e+" reads 2.
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && is_digit(text[j])) {
      while (j < text.size() && is_digit(text[j])) ++j;
      end = j;
    }
  }
  const std::string number(text.substr(start, end - start));
  return saturate(std::strtod(number.c_str(), nullptr));
}

std::string number_text(double value) {
  return format_number(value, 15);
}

bool has_decimal_comma(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  while (i < text.size() && is_digit(text[i])) ++i;
  return i + 1 < text.size() && text[i] == ',' && is_digit(text[i + 1]);
}

std::string single_number_text(float value) {
  return format_number(value, 7);
}

std::string number_item(double value) {
  return number_text(value) + " ";
}

std::string single_number_item(float value) {
  return single_number_text(value) + " ";
}

std::string number_text_or_na(double value) {
  return std::isfinite(value) ? number_text(value) : kNumberNotAvailable;
}

std::string number_item_or_na(double value) {
  return number_text_or_na(value) + " ";
}

double floor_to(double value, double k) {
  // With k = 100, 2.567 gives 256 / 100 = 2.56, and -2.567 gives -257 / 100 = -2.57, as the floor
  // goes downwards for negative values too.
  return std::floor(k * value) / k;
}

std::optional<double> exact_number(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars skips no blank and takes no plus sign, so " 1" and "+1" fail; "1 mm" stops short of
  // the end. The finite test is needed because "inf" and "nan" do parse.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return {};
  return value;
}

std::string shortest_text(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// The decimal exponent form rounds in decimal, as a reader counts digits; reading it back
// gives the double nearest to the rounded figure.
std::string significant_text(double value, int digits) {
  if (!std::isfinite(value)) return shortest_text(value);
  char buffer[48];
  // %e counts the digits after the point, hence the minus 1; 17 significant digits are enough to
  // tell any two doubles apart.
  std::snprintf(buffer, sizeof buffer, "%.*e", std::clamp(digits, 1, 17) - 1, value);
  return shortest_text(std::strtod(buffer, nullptr));
}

}  // namespace tarvik
