#include "core/colours.h"

#include <cstdio>

namespace tarvik {

std::string colour_text(Colour colour) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "&H%08X&", static_cast<unsigned>(colour.value));
  return buffer;
}

Colour faded(Colour colour) {
  const Colour shown = on_screen(colour);
  const auto third = [](int channel) { return static_cast<std::uint32_t>(channel / 3); };
  return {third(red_of(shown)) | third(green_of(shown)) << 8 | third(blue_of(shown)) << 16};
}

Colour on_screen(Colour colour) {
  return colour == colours::kBlue ? colours::kScreenBlue : colour;
}

}  // namespace tarvik
