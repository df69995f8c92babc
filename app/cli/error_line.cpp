/*
 * Makes text of any bytes printable on one line and puts the program's name before messages. The
 * two functions are independent: error_line escapes nothing, so text that may hold control
 * characters has to go through one_line.
 */
#include "error_line.h"

#include <cstdio>

#include "core/utf8.h"

namespace tarvik::cli {
namespace {

constexpr std::string_view kErrorPrefix = "tarvik-rlc-cli: ";

}  // namespace

std::string one_line(std::string_view text) {
  std::string line;
  for (const char c : valid_utf8(text)) {
    // Unsigned, because a plain char may be negative from 0x80 up and would then count as below
    // 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else if (c == '\\') {
      line += "\\\\";
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      line += escape;
    } else {
      line += c;
    }
  }
  return line;
}

std::string error_line(std::string_view message) {
  return std::string(kErrorPrefix) + std::string(message);
}

}  // namespace tarvik::cli
