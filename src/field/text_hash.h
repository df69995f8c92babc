#pragma once
// A 64-bit FNV-1a hash of a text, as 16 hexadecimal digits: the cache's keys and checksums.
// It finds accidental changes (a truncated or edited file), not deliberate ones.

#include <string>
#include <string_view>

namespace tarvik {

std::string text_hash(std::string_view text);

}  // namespace tarvik
