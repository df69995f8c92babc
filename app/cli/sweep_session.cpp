#include "sweep_session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "cli_session.h"
#include "mainwin/design_controls.h"
#include "sim/summary.h"
#include "sweep/point_protocol.h"
#include "toolkit/showing.h"

namespace tarvik::cli {
namespace {

bool write_all(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n = read(fd, buffer, sizeof buffer); n > 0; n = read(fd, buffer, sizeof buffer)) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

}  // namespace

SweepSession::SweepSession(CliOptions base) : base_(std::move(base)) {
  app_ = std::make_unique<App>(headless_services(printing_));
  app_->start();
  apply_options(*app_, printing_, base_);
}

SweepSession::~SweepSession() = default;

std::string SweepSession::run_point(const Design& point, PointReads reads, const Report& report) {
  int channel[2];
  if (pipe(channel) != 0) throw PointFailure("cannot create a pipe");
  // Nothing buffered may be written twice, once by each process.
  std::cout.flush();
  std::fflush(nullptr);
  const pid_t copy = fork();
  if (copy == 0) {
    close(channel[0]);
    // A point's answer never depends on what the windows show, and they die with the copy.
    if (reads == PointReads::figures) {
      toolkit::stop_placing_texts();
    } else {
      toolkit::stop_showing();
    }
    apply_design(*app_, point);
    const bool sent = write_all(channel[1], report(*app_));
    // The copy ends at once: its windows and files belong to the base.
    _exit(sent ? 0 : 1);
  }
  close(channel[1]);
  if (copy < 0) {
    close(channel[0]);
    throw PointFailure("cannot copy the program");
  }
  std::string text = read_all(channel[0]);
  close(channel[0]);
  int status = 0;
  waitpid(copy, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw PointFailure("the point's run ended without its results");
  }
  return text;
}

std::string point_answer_of(App& app) {
  return point_answer(result_figures(app.simulation().last_redraw().summary, app.store()));
}

}  // namespace tarvik::cli
