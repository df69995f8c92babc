// The leading-number parse of a field's text, on any bytes at all: it never fails, never
// yields an infinity or NaN, and reads only the number at the start of the text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "core/number_text.h"

namespace {

bool same(double a, double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

bool starts_unsigned_number(std::string_view text) {
  return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '.');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tarvik::leading_number;
  using tarvik::fuzz::require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = leading_number(text);
  require(std::isfinite(value), "the value is finite", text);

  const std::string text_then_comma = std::string(text) + ",";
  require(same(leading_number(text_then_comma), value), "a comma after the text ends it", text);
  const std::string blank_then_text = " " + std::string(text);
  require(same(leading_number(blank_then_text), value), "leading blanks are skipped", text);
  if (starts_unsigned_number(text)) {
    const std::string negated = "-" + std::string(text);
    // compared by value only: "-." reads 0 like ".", not minus zero
    require(leading_number(negated) == -value, "a minus sign negates the value", text);
  }
  return 0;
}
