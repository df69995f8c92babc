#include "sweep_session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>

#include "cli_session.h"
#include "mainwin/design_controls.h"
#include "sim/summary.h"
#include "sweep/point_protocol.h"
#include "toolkit/showing.h"

namespace tarvik::cli {
namespace {

// All `size` bytes through `fd` by as many calls of `transfer` (read or write) as it takes;
// false when the pipe ends or fails first.
template <class Byte, class Transfer>
bool transfer_all(int fd, Byte* data, std::size_t size, Transfer transfer) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = transfer(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The copy's answer goes as its length and then its text, so that the base knows it has all
// of it without waiting for the copy's end, and tells a copy that died or could not write
// halfway from one that answered.
void send_answer(int fd, const std::string& text) {
  const std::uint64_t size = text.size();
  if (transfer_all(fd, reinterpret_cast<const char*>(&size), sizeof size, write)) {
    transfer_all(fd, text.data(), text.size(), write);
  }
}

std::optional<std::string> receive_answer(int fd) {
  std::uint64_t size = 0;
  if (!transfer_all(fd, reinterpret_cast<char*>(&size), sizeof size, read)) return {};
  std::string text(size, '\0');
  if (!transfer_all(fd, text.data(), text.size(), read)) return {};
  return text;
}

}  // namespace

SweepSession::SweepSession(const CliOptions& base) {
  app_ = std::make_unique<App>(headless_services(printing_));
  app_->start();
  apply_options(*app_, printing_, base);
}

SweepSession::~SweepSession() {
  for (const pid_t copy : answered_copies_) waitpid(copy, nullptr, 0);
}

void SweepSession::reap_ended_copies() {
  std::erase_if(answered_copies_, [](pid_t copy) { return waitpid(copy, nullptr, WNOHANG) != 0; });
}

std::string SweepSession::run_point(const Design& point, PointReads reads, const Report& report) {
  int channel[2];
  if (pipe(channel) != 0) throw PointFailure("cannot create a pipe");
  // Nothing buffered may be written twice, once by each process.
  std::cout.flush();
  std::fflush(nullptr);
  reap_ended_copies();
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
    send_answer(channel[1], report(*app_));
    // The copy ends at once: its windows and files belong to the base.
    _exit(0);
  }
  close(channel[1]);
  if (copy < 0) {
    close(channel[0]);
    throw PointFailure("cannot copy the program");
  }
  std::optional<std::string> answer = receive_answer(channel[0]);
  close(channel[0]);
  if (!answer) {
    waitpid(copy, nullptr, 0);
    throw PointFailure("the point's run ended without its results");
  }
  // Taking down the copy's memory is a fifth of a point: the answer goes on first, and the
  // copy is reaped once it has ended.
  answered_copies_.push_back(copy);
  return *std::move(answer);
}

std::string point_answer_of(App& app) {
  return point_answer(result_figures(app.simulation().last_redraw().summary, app.store()));
}

}  // namespace tarvik::cli
