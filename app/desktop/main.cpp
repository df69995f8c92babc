// The desktop program: the designer window on screen, placement kept in the user's settings,
// printing through the print dialog.
#include <QApplication>
#include <QCoreApplication>
#include <memory>

#include "desktop_printing.h"
#include "mainwin/app.h"
#include "mainwin/qt_settings_store.h"
#include "sweepwin/sweep_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The program ends through the designer window's closing sequence, not when its last
  // window disappears.
  QApplication::setQuitOnLastWindowClosed(false);
  tarvik::QtSettingsStore settings;
  tarvik::DesktopPrinting printing;
  // The sweep window runs its points in the command line installed beside this program.
  std::unique_ptr<tarvik::SweepWindow> sweep;
  const auto open_sweep = [&sweep](tarvik::App& app) {
    if (!sweep) {
      const QString worker = QCoreApplication::applicationDirPath() + "/tarvik-rlc-cli";
      sweep = std::make_unique<tarvik::SweepWindow>(app, worker.toStdString());
    }
    sweep->show();
    sweep->raise();
    sweep->activateWindow();
  };
  tarvik::App program({false, &settings, &printing, [] { QCoreApplication::quit(); }});
  program.set_sweep_window_opener(open_sweep);
  program.start();
  const int status = QApplication::exec();
  sweep.reset();
  return status;
}
