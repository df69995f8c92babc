#include "core/colours.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(ColourText, WritesEightHexadecimalDigitsBetweenAmpersandH) {
  EXPECT_EQ(colour_text(colours::kDarkGreen), "&H0000C000&");
  EXPECT_EQ(colour_text(colours::kDarkRed), "&H000000C0&");
  EXPECT_EQ(colour_text(colours::kRed), "&H000000FF&");
  EXPECT_EQ(colour_text(colours::kBlue), "&H00FF0000&");
  EXPECT_EQ(colour_text(colours::kWindowText), "&H80000008&");
}

TEST(Colour, ChannelsAreLaidOutBlueGreenRed) {
  EXPECT_EQ(red_of(colours::kOrange), 0xFF);
  EXPECT_EQ(green_of(colours::kOrange), 0x80);
  EXPECT_EQ(blue_of(colours::kOrange), 0);
  EXPECT_TRUE(is_system_colour(colours::kWindowText));
  EXPECT_FALSE(is_system_colour(colours::kWhite));
}

// On the black screen only the graphs' pure blue is shown lighter; every other colour, the
// system's window-text colour included, shows as it is.
TEST(OnScreen, BlueShowsLighter) {
  EXPECT_EQ(on_screen(colours::kBlue), colours::kScreenBlue);
  for (const Colour c : {colours::kRed, colours::kGreen, colours::kCyan, colours::kWhite,
                         colours::kAmber, colours::kWindowText, colours::kScreenBlue}) {
    EXPECT_EQ(on_screen(c), c) << colour_text(c);
  }
  // lighter: red and green added to the full blue
  const Colour shown = on_screen(colours::kBlue);
  EXPECT_GT(red_of(shown) + green_of(shown), 0);
  EXPECT_EQ(blue_of(shown), 0xFF);
}

// The heat map's scale: its ends are the table's, each stop is met at its share, and the
// lightness (the luma of Rec. 709) rises all along it, which the rainbow's did not.
TEST(Viridis, RunsFromDarkToLightThroughItsStops) {
  EXPECT_EQ(viridis(0), kViridis.front());
  EXPECT_EQ(viridis(1), kViridis.back());
  EXPECT_EQ(viridis(-3), kViridis.front());
  EXPECT_EQ(viridis(7), kViridis.back());
  const auto last = static_cast<double>(kViridis.size() - 1);
  for (std::size_t i = 0; i < kViridis.size(); ++i) {
    EXPECT_EQ(viridis(static_cast<double>(i) / last), kViridis[i]) << i;
  }
  const auto luma = [](Colour c) {
    return 0.2126 * red_of(c) + 0.7152 * green_of(c) + 0.0722 * blue_of(c);
  };
  double previous = -1;
  for (int step = 0; step <= 200; ++step) {
    const double now = luma(viridis(step / 200.0));
    EXPECT_GT(now, previous) << step;
    previous = now;
  }
}

}  // namespace
}  // namespace tarvik
