/*
 * Checks where the main window opens, what a press on its background restores and what closing it
 * writes. Opening takes the left and top from the settings store but keeps the designed size of
 * 8565 by 9660; the stored size is applied by the press. Values that are absent or not numbers
 * fall back to 1000 for the position and 6500 for the size, and the result is kept on a screen.
 * The tests go through a whole Program with a store in memory or in a file, and the last group
 * checks the number parsing alone.
 */
#include "mainwin/placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "mainwin/qt_settings_store.h"
#include "program.h"
#include "toolkit/twips.h"

namespace tarvik::testing {
namespace {

// One pixel of the screen, in twips, at the offscreen platform's resolution and above.
constexpr double kPixel = 15;

// Compares the outer window in twips, allowing one pixel on each value because the window itself
// is placed in whole pixels.
void expect_placement(const frmMain& w, double left, double top, double width, double height) {
  EXPECT_NEAR(w.outer_left(), left, kPixel);
  EXPECT_NEAR(w.outer_top(), top, kPixel);
  EXPECT_NEAR(w.outer_width(), width, kPixel);
  EXPECT_NEAR(w.outer_height(), height, kPixel);
}

// Presses a mouse button on the window's background, away from every control.
void press_background(frmMain& w, Qt::MouseButton button = Qt::LeftButton) {
  const QPoint corner(2, 2);
  // Makes sure that the point is bare background. A failed ASSERT leaves just this helper, so the
  // calling test goes on without the press.
  ASSERT_EQ(w.client()->childAt(corner), nullptr);
  QTest::mousePress(w.client(), button, {}, corner);
}

TEST(Placement, FirstStartThenNormalExitThenNextStart) {
  QTemporaryDir folder;
  // Declared outside the two blocks, so that both programs share one store and the second finds
  // what the first one wrote.
  QtSettingsStore settings(folder.path());
  {
    Program p(&settings);
    frmMain& w = p.start();
    expect_placement(w, 1000, 1000, 8565, 9660);
    press_background(w);
    expect_placement(w, 1000, 1000, 6500, 6500);
    w.close_window();
    EXPECT_EQ(p.quits, 1);
  }
  // Opens the written file separately from the store, which fixes the file's name and its keys as
  // well. The numbers are not those of the window at its close, which stood at 1000 with a size of
  // 6500.
  QSettings file(folder.path() + "/Tarvik RLC utility.conf", QSettings::IniFormat);
  EXPECT_EQ(file.value("Settings/MainLeft").toString().toStdString(), "105");
  EXPECT_EQ(file.value("Settings/MainTop").toString().toStdString(), "105");
  EXPECT_EQ(file.value("Settings/MainWidth").toString().toStdString(), "8595");
  EXPECT_EQ(file.value("Settings/MainHeight").toString().toStdString(), "8970");
  {
    Program p(&settings);
    frmMain& w = p.start();
    expect_placement(w, 105, 105, 8565, 9660);
    // The right button restores the size just as the left one did above.
    press_background(w, Qt::RightButton);
    expect_placement(w, 105, 105, 8595, 8970);
  }
}

TEST(Placement, ExitWhileMinimizedWritesNothing) {
  MemorySettings settings;
  Program p(&settings);
  frmMain& w = p.start();
  w.setWindowState(Qt::WindowMinimized);
  w.close_window();
  EXPECT_TRUE(settings.values.empty());
  EXPECT_EQ(p.quits, 1);
}

TEST(Placement, APressOnAControlRestoresNothing) {
  MemorySettings settings;
  Program p(&settings);
  frmMain& w = p.start();
  // Starting has already read the store, so the test compares with this count and not with zero.
  const int reads = settings.reads;
  // Qt hands a mouse press that a child ignores on to its parent, so presses on a frame or a label
  // must not count as presses on the background.
  QTest::mousePress(w.Frame1, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(settings.reads, reads);
  QTest::mousePress(w.Label1.widget(), Qt::LeftButton);
  EXPECT_EQ(settings.reads, reads);
  expect_placement(w, 1000, 1000, 8565, 9660);
}

// Each value is judged by itself: the 300 for the top is used although its neighbours are not
// numbers. The bad width and height show up after the press, as 6500 each.
TEST(Placement, AStoredValueThatIsNotANumberCountsAsAbsent) {
  MemorySettings settings;
  settings.values["Tarvik RLC utility/Settings/MainLeft"] = "abc";
  settings.values["Tarvik RLC utility/Settings/MainTop"] = "300";
  settings.values["Tarvik RLC utility/Settings/MainWidth"] = "12x";
  settings.values["Tarvik RLC utility/Settings/MainHeight"] = "";
  Program p(&settings);
  frmMain& w = p.start();
  expect_placement(w, 1000, 300, 8565, 9660);
  press_background(w);
  expect_placement(w, 1000, 300, 6500, 6500);
}

TEST(Placement, AWindowWhollyOffEveryScreenComesBackOntoThePrimaryScreen) {
  MemorySettings settings;
  // Far to the right and far above any screen. The top is also too large for a whole number of
  // pixels, so it has to be limited before it is converted.
  settings.values["Tarvik RLC utility/Settings/MainLeft"] = "900000";
  settings.values["Tarvik RLC utility/Settings/MainTop"] = "-1e300";
  Program p(&settings);
  frmMain& w = p.start();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().intersects(w.frameGeometry()));
}

// With no store there is nothing to read or write, yet the press-free start and the close work as
// usual.
TEST(Placement, WithoutASettingsStoreUsesTheDefaults) {
  Program p(nullptr);
  frmMain& w = p.start();
  expect_placement(w, 1000, 1000, 8565, 9660);
  w.close_window();
  EXPECT_EQ(p.quits, 1);
}

// A stored size larger than the screen is cut to the screen's available area, so that the
// window and what it draws stay within what a screen can show; a size that fits is kept.
struct StoredSizeCase {
  const char* width;
  const char* height;
  double expected_width;   // twips, before the cut to the screen
  double expected_height;  // twips, before the cut to the screen
};

class StoredSize : public ::testing::TestWithParam<StoredSizeCase> {};

TEST_P(StoredSize, IsKeptWithinTheScreensAvailableArea) {
  const StoredSizeCase& c = GetParam();
  MemorySettings settings;
  settings.values["Tarvik RLC utility/Settings/MainLeft"] = "0";
  settings.values["Tarvik RLC utility/Settings/MainTop"] = "0";
  settings.values["Tarvik RLC utility/Settings/MainWidth"] = c.width;
  settings.values["Tarvik RLC utility/Settings/MainHeight"] = c.height;
  Program p(&settings);
  frmMain& w = p.start();
  // The stored size has no effect before this press.
  press_background(w);
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  const double available_width = toolkit::pixels_to_twips(available.width());
  const double available_height = toolkit::pixels_to_twips(available.height());
  expect_placement(w, 0, 0, std::min(c.expected_width, available_width),
                   std::min(c.expected_height, available_height));
  // Checked in pixels and without tolerance, since the comparison above would accept a window one
  // pixel too large.
  EXPECT_LE(w.frameGeometry().width(), available.width());
  EXPECT_LE(w.frameGeometry().height(), available.height());
}

// Width and height are cut separately: 1000000 by 7000 loses width but keeps its height. The last
// row has no height, so 6500 stands in for it before the cut.
INSTANTIATE_TEST_SUITE_P(Placement, StoredSize,
                         ::testing::Values(StoredSizeCase{"1e308", "1e308", 1e308, 1e308},
                                           StoredSizeCase{"1000000", "7000", 1e6, 7000},
                                           StoredSizeCase{"7000", "1e20", 7000, 1e20},
                                           StoredSizeCase{"8595", "8970", 8595, 8970},
                                           StoredSizeCase{"2000", "", 2000, 6500}));

struct SettingCase {
  const char* text;
  bool number;
  double value;
};

class SettingText : public ::testing::TestWithParam<SettingCase> {};

// The value is compared for accepted texts alone; what it holds after a refusal is left open.
TEST_P(SettingText, IsANumberOnlyWhenItIsWhollyOne) {
  const SettingCase& c = GetParam();
  double value = -1;
  EXPECT_EQ(parse_setting(c.text, value), c.number);
  if (c.number) {
    EXPECT_DOUBLE_EQ(value, c.value);
  }
}

// Blanks around a number are accepted, but trailing letters are not. 1e999 is refused because it
// exceeds the range of a double, and nan because it is no usable position or size.
INSTANTIATE_TEST_SUITE_P(
    Placement, SettingText,
    ::testing::Values(SettingCase{"105", true, 105}, SettingCase{" 8595 ", true, 8595},
                      SettingCase{"-240", true, -240}, SettingCase{"1.5", true, 1.5},
                      SettingCase{"", false, 0}, SettingCase{"abc", false, 0},
                      SettingCase{"12x", false, 0}, SettingCase{"1e999", false, 0},
                      SettingCase{"nan", false, 0}));

}  // namespace
}  // namespace tarvik::testing
