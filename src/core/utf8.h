#pragma once
// UTF-8 as the program's texts must be: shortest-form sequences of code points up to
// U+10FFFF, none of them a surrogate (RFC 3629).

#include <string>
#include <string_view>

namespace tarvik {

bool is_valid_utf8(std::string_view text);

// The first piece of a text that is not empty: one valid sequence, or the bytes that one
// replacement stands for (a maximal invalid subpart).
struct Utf8Piece {
  std::string_view bytes;
  bool valid = false;
};
Utf8Piece first_utf8_piece(std::string_view text);

// The text with every byte that does not begin or continue a valid sequence replaced by
// U+FFFD, one replacement per maximal invalid subpart (as the Unicode standard recommends).
std::string valid_utf8(std::string_view text);

// The code point as UTF-8 (at most four bytes); `code_point` must not be a surrogate.
void append_utf8(std::string& out, char32_t code_point);

}  // namespace tarvik
