// tarvik-rlc-cli: the program without windows on screen.
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

// Standard error is the command line's channel for a bad command line alone, one line: the
// toolkit's own notices (a missing runtime folder, font substitutions, a failed encoder) are
// not for its users. Only a message that ends the program is worth a line.
void keep_fatal_messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(keep_fatal_messages);
  // No display is needed: every window exists but stays hidden.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::setlocale(LC_ALL, "C");
  QApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tarvik::cli::run_cli(args, std::cout, std::cerr);
}
