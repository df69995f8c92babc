// tarvik-rlc-cli: the program without windows on screen.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_run.h"

namespace {

// Standard error is the command line's channel for a bad command line alone, one line: the
// libraries' own notices (a missing runtime folder, font substitutions, an image encoder
// that writes its complaints straight to the descriptor) are not for its users. Descriptor 2
// is pointed at /dev/null and the program writes to a copy of the original.
int error_channel = -1;

void send_to_error_channel(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(error_channel, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<size_t>(written));
  }
}

void keep_library_messages_off() {
  error_channel = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

// Only a message that ends the program is worth its line.
void keep_fatal_messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) send_to_error_channel(message.toStdString() + "\n");
}

}  // namespace

int main(int argc, char** argv) {
  keep_library_messages_off();
  qInstallMessageHandler(keep_fatal_messages);
  // No display is needed: every window exists but stays hidden.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::setlocale(LC_ALL, "C");
  QApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::ostringstream errors;
  const int status = tarvik::cli::run_cli(args, std::cout, errors);
  std::cout.flush();
  send_to_error_channel(errors.str());
  return status;
}
