#pragma once
// The one trim of the program's own texts: a curve row, a CSV cell, a stored setting, a
// tool's answer.

#include <string_view>

namespace tarvik {

// `text` without the characters of `blanks` at either end.
inline std::string_view trimmed(std::string_view text, std::string_view blanks) {
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

}  // namespace tarvik
