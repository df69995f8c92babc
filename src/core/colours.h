#pragma once
// Every colour of the program, as 24-bit values laid out 0xBBGGRR (red in the low byte), and
// their "&H00BBGGRR&" text form. kWindowText stands for the system's window-text colour.

#include <cstdint>
#include <string>

namespace tarvik {

struct Colour {
  std::uint32_t value = 0;
  friend bool operator==(Colour, Colour) = default;
};

namespace colours {
inline constexpr Colour kWhite{0xFFFFFF};
inline constexpr Colour kBlack{0x000000};
inline constexpr Colour kRed{0x0000FF};
inline constexpr Colour kBlue{0xFF0000};
inline constexpr Colour kGreen{0x00FF00};
inline constexpr Colour kCyan{0xFFFF00};
inline constexpr Colour kDarkGreen{0x00C000};
inline constexpr Colour kOrange{0x0080FF};
inline constexpr Colour kLightGreen{0x5AFF10};
inline constexpr Colour kMagenta{0xFF00FF};
inline constexpr Colour kAmber{0x00C0F0};
inline constexpr Colour kDarkRed{0x0000C0};
inline constexpr Colour kWindowText{0x80000008};
}  // namespace colours

// "&H0000C000&" for dark green: eight upper-case hexadecimal digits between "&H" and "&".
std::string colour_text(Colour colour);

inline constexpr bool is_system_colour(Colour colour) {
  return (colour.value >> 24) == 0x80;
}
inline constexpr int red_of(Colour c) {
  return static_cast<int>(c.value & 0xFF);
}
inline constexpr int green_of(Colour c) {
  return static_cast<int>((c.value >> 8) & 0xFF);
}
inline constexpr int blue_of(Colour c) {
  return static_cast<int>((c.value >> 16) & 0xFF);
}

}  // namespace tarvik
