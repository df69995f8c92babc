#include "core/utf8.h"

#include <cstdint>

namespace tarvik {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The bytes at the start of `text` that begin a valid sequence, and whether they complete
// it. An invalid start covers one byte; a sequence cut short covers its lead byte and the
// continuation bytes that fitted, which is the "maximal subpart" one replacement stands for.
// The second byte's range depends on the first, which rules out overlong forms, surrogates
// and code points above U+10FFFF (Table 3-7 of the Unicode standard).
struct Scan {
  std::size_t length;
  bool complete;
};

Scan scan(std::string_view text) {
  const std::uint8_t lead = static_cast<std::uint8_t>(text[0]);
  if (lead < 0x80) return {1, true};
  std::size_t need = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, false};
  }
  for (std::size_t i = 1; i < need; ++i) {
    if (i >= text.size()) return {i, false};
    const auto next = static_cast<std::uint8_t>(text[i]);
    if (next < low || next > high) return {i, false};
    low = 0x80;
    high = 0xBF;
  }
  return {need, true};
}

}  // namespace

Utf8Piece first_utf8_piece(std::string_view text) {
  const Scan next = scan(text);
  return {text.substr(0, next.length), next.complete};
}

bool is_valid_utf8(std::string_view text) {
  while (!text.empty()) {
    const Scan next = scan(text);
    if (!next.complete) return false;
    text.remove_prefix(next.length);
  }
  return true;
}

std::string valid_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Utf8Piece piece = first_utf8_piece(text);
    out.append(piece.valid ? piece.bytes : kReplacement);
    text.remove_prefix(piece.bytes.size());
  }
  return out;
}

void append_utf8(std::string& out, char32_t code_point) {
  const auto put = [&](std::uint32_t bits) { out.push_back(static_cast<char>(bits)); };
  const auto c = static_cast<std::uint32_t>(code_point);
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

}  // namespace tarvik
