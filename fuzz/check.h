#pragma once
// What a fuzz target demands of the code under test: a property that fails prints what was
// expected, with the text that broke it, and aborts, so libFuzzer keeps the input as a crash.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tarvik::fuzz {

inline void require(bool holds, const char* property, std::string_view text) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\ntext: \"%.*s\"\n", property,
               static_cast<int>(text.size()), text.data());
  std::abort();
}

}  // namespace tarvik::fuzz
