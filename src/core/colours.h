#pragma once
// Every colour of the program, as 24-bit values laid out 0xBBGGRR (red in the low byte), and
// their "&H00BBGGRR&" text form. kWindowText stands for the system's window-text colour.

#include <array>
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

// The background of a text field whose typed text the program does not take as it stands:
// replaced by a rule, or holding a decimal comma (which ends the number it reads).
inline constexpr Colour kReplacedField{0xC0F0FF};  // pale amber
inline constexpr Colour kCommaField{0xC8C8FF};     // pale red

// The sweep window's plot.
inline constexpr Colour kSweepLine{0xC85A1E};      // the line and its dots
inline constexpr Colour kSweepSelected{0x2828DC};  // the selected dot
inline constexpr Colour kSweepNoValue{0xC0C0C0};   // a heat-map cell without an answer
inline constexpr Colour kSweepFrame{0xA4A0A0};     // the frame around the plot area
inline constexpr Colour kSweepGrid{0xE4E4E4};      // the grid lines at the ticks
inline constexpr Colour kSweepBest{0x50981A};      // the ring around the best design
inline constexpr Colour kSweepGreyed{0xB8B8B8};    // an evaluation that breaks a limit

// The B-H editor's picture.
inline constexpr Colour kCurveGrid{0xE0E0E0};  // the lines at the decades of H
}  // namespace colours

// The sweep's heat map: viridis (van der Walt and Smith), from dark blue-violet for the
// lowest value through teal to yellow for the highest. Its lightness rises evenly along the
// scale, so that equal steps of the value look like equal steps of colour and the map reads
// in black and white and to colour-blind eyes. Seventeen stops at even shares of the scale;
// between them the colour is interpolated.
inline constexpr std::array<Colour, 17> kViridis{{
    {0x540144},
    {0x6A1848},
    {0x7B2D47},
    {0x864042},
    {0x8B523B},
    {0x8D6333},
    {0x8E722C},
    {0x8E8226},
    {0x8C9121},
    {0x88A01F},
    {0x80AE28},
    {0x73BC3F},
    {0x62C95E},
    {0x4BD484},
    {0x30DCAD},
    {0x19E2D8},
    {0x25E7FD},
}};

// The heat map's colour of a share from 0 (lowest) to 1 (highest); outside, the nearest end.
Colour viridis(double share);

// The colour a graph element drawn in `colour` shows on the black screen.
Colour on_screen(Colour colour);

// The colour a trace of an earlier run is drawn in behind the present one: the trace's colour
// at a third of its strength on the black screen.
Colour faded(Colour colour);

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
