/*
 * Formats colours as text and derives new ones channel by channel, each channel being put back at
 * its own byte of the 0xBBGGRR value.
 */
#include "core/colours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarvik {

std::string colour_text(Colour colour) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "&H%08X&", static_cast<unsigned>(colour.value));
  return buffer;
}

Colour faded(Colour colour) {
  // The screen colour is taken first, so a blue trace fades from the lighter blue that it is shown
  // in.
  const Colour shown = on_screen(colour);
  const auto third = [](int channel) { return static_cast<std::uint32_t>(channel / 3); };
  return {third(red_of(shown)) | third(green_of(shown)) << 8 | third(blue_of(shown)) << 16};
}

Colour on_screen(Colour colour) {
  return colour == colours::kBlue ? colours::kScreenBlue : colour;
}

Colour viridis(double share) {
  // Clamping would let a NaN through to the index conversion below.
  if (std::isnan(share)) share = 0;
  const double at = std::clamp(share, 0.0, 1.0) * static_cast<double>(kViridis.size() - 1);
  // A share of 1 gives position 16; stopping at 15 keeps `below + 1` inside the table, and t = 1
  // then yields the last stop.
  const auto below = std::min(static_cast<std::size_t>(at), kViridis.size() - 2);
  const double t = at - static_cast<double>(below);
  const Colour from = kViridis[below];
  const Colour to = kViridis[below + 1];
  const auto mix = [t](int a, int b) {
    return static_cast<std::uint32_t>(std::lround(a + (b - a) * t));
  };
  return {mix(red_of(from), red_of(to)) | mix(green_of(from), green_of(to)) << 8 |
          mix(blue_of(from), blue_of(to)) << 16};
}

}  // namespace tarvik
