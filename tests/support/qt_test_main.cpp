// The main of every test that builds windows: an application on the offscreen platform, so
// the tests run without a display, on a 1920 x 1200 screen at 96 dpi (offscreen_screen.json),
// the screen the windows are laid out for, in the C locale, so no test depends on the
// machine's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <clocale>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" TARVIK_TEST_SCREEN, 1);
  std::setlocale(LC_ALL, "C");
  QLocale::setDefault(QLocale::c());
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
