// The desktop program: the designer window on screen, placement and recent designs kept in
// the user's settings, printing through the print dialog. `tarvik-rlc FILE` opens the design
// file FILE once the program has started.
#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <memory>

#include "desktop_printing.h"
#include "mainwin/app.h"
#include "mainwin/design_document.h"
#include "mainwin/qt_settings_store.h"
#include "qt_user_dialogs.h"
#include "sweepwin/sweep_window.h"
#include "toolkit/screen_fit.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The program ends through the designer window's closing sequence, not when its last
  // window disappears.
  QApplication::setQuitOnLastWindowClosed(false);
  tarvik::QtSettingsStore settings;
  tarvik::DesktopPrinting printing;
  tarvik::QtUserDialogs dialogs;
  tarvik::App program({.headless = false,
                       .settings = &settings,
                       .printing = &printing,
                       .quit = [] { QCoreApplication::quit(); },
                       .dialogs = &dialogs});
  // The sweep window is declared after the program it reads from, so that it is destroyed
  // first.
  std::unique_ptr<tarvik::SweepWindow> sweep;
  program.set_sweep_window_opener([&sweep](tarvik::App& app) {
    if (!sweep) {
      sweep = std::make_unique<tarvik::SweepWindow>(app);
      tarvik::toolkit::fit_on_screen(*sweep, app.simulation().windows_on_screen());
    }
    sweep->show();
    sweep->raise();
    sweep->activateWindow();
  });
  program.start();
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() > 1) program.document().open_path(arguments.at(1).toStdString());
  return QApplication::exec();
}
