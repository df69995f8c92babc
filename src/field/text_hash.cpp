/*
 * Hashes a text byte by byte into fixed-width hexadecimal.
 */
#include "field/text_hash.h"

#include <cstdint>

namespace tarvik {

std::string text_hash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(16, '0');
  // Filled from the right, lowest four bits first, so leading zeros remain.
  for (int i = 15; i >= 0; --i, hash >>= 4) hex[static_cast<std::size_t>(i)] = kDigits[hash & 15];
  return hex;
}

}  // namespace tarvik
