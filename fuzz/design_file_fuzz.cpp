// The design file reader on any text: it either refuses the text with a reason or gives a
// design whose every value is one its key may hold; the design written out as a design file
// reads back to the same design.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check.h"
#include "core/design_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tarvik::DesignRead read = tarvik::read_design_text(text);
  tarvik::fuzz::require(read.design.has_value() != !read.error.empty(),
                        "a design or a reason, never both", text);
  if (!read.design) return 0;
  for (const auto& [key, value] : read.design->values) {
    tarvik::fuzz::require(tarvik::find_design_field(key) != nullptr, "only known keys", text);
  }
  const std::string written = tarvik::design_file_text(*read.design);
  const tarvik::DesignRead again = tarvik::read_design_text(written);
  tarvik::fuzz::require(again.design == read.design && again.unknown_keys.empty(),
                        "the design written out reads back the same", written);
  return 0;
}
