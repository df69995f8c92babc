/*
 * Checks the conversion of the program's colours to Qt's, both for plain colour values and for the
 * window text colour, which is looked up in the application's palette at the time of the call.
 */
#include "toolkit/qt_colour.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

namespace tarvik::toolkit {
namespace {

struct ColourCase {
  Colour colour;
  QColor expected;
};

class ToQColor : public ::testing::TestWithParam<ColourCase> {};

// Red sits in the low byte, so a value read as 0xRRGGBB would swap red and blue.
TEST_P(ToQColor, TakesTheBytesAsBlueGreenRed) {
  EXPECT_EQ(to_qcolor(GetParam().colour), GetParam().expected);
}

// The last row has three different bytes, so any swap shows: in 0x123456 the low byte 0x56 is red,
// 0x34 is green and the high byte 0x12 is blue.
INSTANTIATE_TEST_SUITE_P(Colours, ToQColor,
                         ::testing::Values(ColourCase{colours::kRed, QColor(255, 0, 0)},
                                           ColourCase{colours::kBlue, QColor(0, 0, 255)},
                                           ColourCase{colours::kOrange, QColor(255, 128, 0)},
                                           ColourCase{colours::kAmber, QColor(240, 192, 0)},
                                           ColourCase{colours::kBlack, QColor(0, 0, 0)},
                                           ColourCase{Colour{0x123456}, QColor(0x56, 0x34, 0x12)}));

TEST(ToQColor, TheWindowTextColourFollowsThePalette) {
  const QPalette saved = QApplication::palette();
  QPalette palette = saved;
  palette.setColor(QPalette::WindowText, QColor(10, 20, 30));
  // The palette belongs to the whole application, so the colour is taken first and the saved
  // palette put back before the check.
  QApplication::setPalette(palette);
  const QColor shown = to_qcolor(colours::kWindowText);
  QApplication::setPalette(saved);
  EXPECT_EQ(shown, QColor(10, 20, 30));
}

}  // namespace
}  // namespace tarvik::toolkit
