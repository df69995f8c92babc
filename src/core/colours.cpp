/*
 * Formats a colour as its padded hexadecimal text and swaps pure blue for a brighter shade on
 * screen.
 */
#include "core/colours.h"

#include <cstdio>

namespace tarvik {

std::string colour_text(Colour colour) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "&H%08X&", static_cast<unsigned>(colour.value));
  return buffer;
}

Colour on_screen(Colour colour) {
  return colour == colours::kBlue ? colours::kScreenBlue : colour;
}

}  // namespace tarvik
