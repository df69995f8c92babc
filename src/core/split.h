#pragma once
// The one split of the program's own texts into parts: a range's numbers, a request's fields,
// a CSV row's cells, PATH's folders.

#include <string_view>
#include <vector>

namespace tarvik {

// The parts of `text` between its `separator`s, each without them: one more part than there
// are separators, so an empty text is one empty part.
inline std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

}  // namespace tarvik
