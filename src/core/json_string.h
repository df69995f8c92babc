#pragma once
// A text as a JSON string: quoted, with '"', '\' and every control character escaped, and
// valid UTF-8 whatever the bytes were (a byte that is not UTF-8 becomes U+FFFD), so that a
// document stays valid JSON whatever a field holds.

#include <string>
#include <string_view>

namespace tarvik {

void append_json_string(std::string& out, std::string_view text);
std::string json_string(std::string_view text);

}  // namespace tarvik
