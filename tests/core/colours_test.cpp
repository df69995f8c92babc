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

}  // namespace
}  // namespace tarvik
