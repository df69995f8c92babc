/*
 * Splits arbitrary bytes into UTF-8 characters and bad pieces, and writes them out as a single
 * line. one_line walks the text by the lengths that utf8_piece returns; since a piece is at least
 * one byte long, the walk ends even on bad input, and an empty text gives an empty line.
 */
#include "utf8_text.h"

#include <cstdio>

namespace tarvik::cli {
namespace {

bool continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// How many bytes follow a lead byte, and the range the first of them must fall in, which
// rules out overlong forms, surrogates and code points above U+10FFFF.
struct Lead {
  std::size_t following;
  unsigned char low;
  unsigned char high;
};

Lead lead_of(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {1, 0x80, 0xBF};
  if (byte == 0xE0) return {2, 0xA0, 0xBF};
  // Tested before the wider 0xE1 to 0xEF range, which would otherwise let 0xED 0xA0, the start of
  // a surrogate, through.
  if (byte == 0xED) return {2, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {2, 0x80, 0xBF};
  if (byte == 0xF0) return {3, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {3, 0x80, 0xBF};
  if (byte == 0xF4) return {3, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

// `at` must be below text.size(), as the first byte is read unchecked. The bytes E2 82 41 give {2,
// false}: the next piece starts at 41, so a good character after a cut-off one is kept.
Utf8Piece utf8_piece(std::string_view text, std::size_t at) {
  const auto first = static_cast<unsigned char>(text[at]);
  if (first < 0x80) return {1, true};
  const Lead lead = lead_of(first);
  if (lead.following == 0) return {1, false};
  std::size_t length = 1;
  while (length <= lead.following && at + length < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at + length]);
    const bool fits = length == 1 ? byte >= lead.low && byte <= lead.high : continuation(byte);
    if (!fits) break;
    ++length;
  }
  return {length, length == lead.following + 1};
}

std::string one_line(std::string_view text) {
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Piece piece = utf8_piece(text, at);
    const auto byte = static_cast<unsigned char>(text[at]);
    if (!piece.valid || byte < 0x20 || byte == 0x7F) {
      for (std::size_t i = 0; i < piece.length; ++i) {
        const auto bad = static_cast<unsigned char>(text[at + i]);
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02x", bad);
        line += bad == '\n' ? "\\n" : bad == '\r' ? "\\r" : bad == '\t' ? "\\t" : escape;
      }
    } else if (byte == '\\') {
      // Doubling keeps a backslash of the text apart from one that opens an escape.
      line += "\\\\";
    } else {
      line.append(text.substr(at, piece.length));
    }
    at += piece.length;
  }
  return line;
}

}  // namespace tarvik::cli
