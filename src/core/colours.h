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
inline constexpr Colour kViolet{0xFF80C0};  // the projectile's position
inline constexpr Colour kWindowText{0x80000008};

// The graphs' colours as they are shown where the design colour reads poorly: pure blue is
// dark on the black screen, cyan and the greens are pale on white paper.
inline constexpr Colour kScreenBlue{0xFF9840};       // the graphs' blue on screen
inline constexpr Colour kPaperCyan{0x989800};        // cyan on paper
inline constexpr Colour kPaperGreen{0x008C00};       // green on paper
inline constexpr Colour kPaperLightGreen{0x509C00};  // light green on paper

// The sweep window's plot.
inline constexpr Colour kSweepLine{0xC85A1E};      // the line and its dots
inline constexpr Colour kSweepSelected{0x2828DC};  // the selected dot
inline constexpr Colour kSweepNoValue{0xC0C0C0};   // a heat-map cell without an answer
inline constexpr Colour kSweepFrame{0xA4A0A0};     // the frame around the plot area
}  // namespace colours

// A colour ramp in hue, saturation and value, each from 0 to 1: the hue runs from
// `lowest_hue` at share 0 down to 0 at share 1, the other two stay.
struct HsvRamp {
  double lowest_hue;
  float saturation;
  float value;
};

// The sweep's heat map: blue for the lowest value through green to red for the highest.
inline constexpr HsvRamp kHeatRamp{0.66, 0.85f, 0.95f};

// The colour a graph element drawn in `colour` shows on the black screen.
Colour on_screen(Colour colour);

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
