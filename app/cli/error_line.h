#pragma once
// The command line's error line: the program's name, then the message. The messages quote
// values as given, and they may hold any bytes.

#include <string>
#include <string_view>

namespace tarvik::cli {

// The text as one line of readable UTF-8: control characters as \n, \r, \t or \xNN, a
// backslash doubled, each byte that is not part of valid UTF-8 as \xNN.
std::string one_line(std::string_view text);

// The message after the program's name, as standard error shows it (without the line's end).
std::string error_line(std::string_view message);

}  // namespace tarvik::cli
