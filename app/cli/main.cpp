// tarvik-rlc-cli: the program without windows on screen.
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli_run.h"

int main(int argc, char** argv) {
  // No display is needed: every window exists but stays hidden.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::setlocale(LC_ALL, "C");
  QApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tarvik::cli::run_cli(args, std::cout, std::cerr);
}
