#pragma once
// The command line's error line quotes values as given, and they may hold any bytes.

#include <string>
#include <string_view>

namespace tarvik::cli {

// The text as one line of readable UTF-8: control characters as \n, \r, \t or \xNN, a
// backslash doubled, each piece that is not UTF-8 replaced by U+FFFD.
std::string one_line(std::string_view text);

}  // namespace tarvik::cli
