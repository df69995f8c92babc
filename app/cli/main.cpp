// tarvik-rlc-cli: the program without windows. Qt's GUI starts only for the outputs that draw.
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "core/signal_cleanup.h"

int main(int argc, char** argv) {
  tarvik::clean_up_on_signals();
  std::setlocale(LC_ALL, "C");
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tarvik::cli::run_cli(args, std::cout, std::cerr);
}
