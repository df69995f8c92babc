/*
 * Turns any bytes into one printable line by splitting the text into UTF-8 pieces: invalid ones
 * are escaped byte by byte, single bytes go through the control-character rules and longer
 * sequences pass unchanged.
 */
#include "error_line.h"

#include <cstdio>

#include "core/utf8.h"

namespace tarvik::cli {
namespace {

constexpr std::string_view kErrorPrefix = "tarvik-rlc-cli: ";

void append_escape(std::string& line, char c) {
  char escape[8];
  // The cast keeps a byte such as 0xFF from being sign-extended where char is signed; it prints as
  // \xff, four characters and the null.
  std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
  line += escape;
}

void append_character(std::string& line, char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (c == '\n') {
    line += "\\n";
  } else if (c == '\r') {
    line += "\\r";
  } else if (c == '\t') {
    line += "\\t";
  } else if (c == '\\') {
    // Doubled so that a typed backslash and n cannot be mistaken for an escaped line break.
    line += "\\\\";
  } else if (byte < 0x20 || byte == 0x7F) {
    append_escape(line, c);
  } else {
    line += c;
  }
}

}  // namespace

// Bytes that are not UTF-8 are shown as they are, so that the user sees which ones they typed.
std::string one_line(std::string_view text) {
  std::string line;
  while (!text.empty()) {
    const Utf8Piece piece = first_utf8_piece(text);
    if (!piece.valid) {
      for (const char c : piece.bytes) append_escape(line, c);
    } else if (piece.bytes.size() == 1) {
      append_character(line, piece.bytes.front());
    } else {
      line += piece.bytes;
    }
    text.remove_prefix(piece.bytes.size());
  }
  return line;
}

std::string error_line(std::string_view message) {
  return std::string(kErrorPrefix) + std::string(message);
}

}  // namespace tarvik::cli
