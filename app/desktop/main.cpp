// The desktop program: the designer window on screen, placement kept in the user's settings,
// printing through the print dialog.
#include <QApplication>
#include <QCoreApplication>

#include "desktop_printing.h"
#include "mainwin/app.h"
#include "mainwin/qt_settings_store.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The program ends through the designer window's closing sequence, not when its last
  // window disappears.
  QApplication::setQuitOnLastWindowClosed(false);
  tarvik::QtSettingsStore settings;
  tarvik::DesktopPrinting printing;
  tarvik::App program({false, &settings, &printing, [] { QCoreApplication::quit(); }});
  program.start();
  return QApplication::exec();
}
