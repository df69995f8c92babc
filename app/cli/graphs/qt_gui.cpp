#include "graphs/qt_gui.h"

#include <clocale>
#include <cstdlib>
#include <iostream>

namespace tarvik::cli {
namespace {

// Standard error is the command line's channel for a bad command line alone, one line: the
// toolkit's own notices (a missing runtime folder, font substitutions, a failed encoder) are
// not for its users. Only a message that ends the program is worth a line.
void keep_fatal_messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

// The application keeps references to its arguments for its whole life.
int application_argc = 1;
char application_name[] = "tarvik-rlc-cli";
char* application_argv[] = {application_name, nullptr};

}  // namespace

QtGui::QtGui() {
  if (QCoreApplication::instance()) return;
  qInstallMessageHandler(keep_fatal_messages);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  application_ = std::make_unique<QApplication>(application_argc, application_argv);
  // The application sets the locale from the environment; the number rules need "C".
  std::setlocale(LC_ALL, "C");
}

QtGui::~QtGui() = default;

}  // namespace tarvik::cli
