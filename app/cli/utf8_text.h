#pragma once
// Texts the command line writes out come from users' arguments and files and may hold any
// bytes. These read them as UTF-8, so that every writer treats a bad byte the same way.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik::cli {

// The bytes at `at` that form one character, or that a reader replaces as one bad piece:
// the longest start of a well-formed sequence (at least one byte).
struct Utf8Piece {
  std::size_t length;
  bool valid;
};
Utf8Piece utf8_piece(std::string_view text, std::size_t at);

// The text on one line of readable text: control characters as \n, \r, \t or \xNN, bytes
// that are not UTF-8 as \xNN, a backslash doubled.
std::string one_line(std::string_view text);

}  // namespace tarvik::cli
