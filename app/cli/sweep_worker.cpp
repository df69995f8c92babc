#include "sweep_worker.h"

#include <string>

#include "sweep/point_protocol.h"
#include "sweep_session.h"
#include "toolkit/showing.h"

namespace tarvik::cli {

SweepSession worker_session(const CliOptions& base) {
  toolkit::stop_placing_texts();
  return SweepSession(base);
}

int run_sweep_worker(const CliOptions& base, std::istream& in, std::ostream& out) {
  SweepSession session = worker_session(base);
  std::string line;
  while (std::getline(in, line)) {
    // A line that is no request gets an empty answer, which the sweep takes for a failure.
    if (const std::optional<Design> point = parse_point_request(line)) {
      out << session.run_point(*point, PointReads::figures, point_answer_of);
    }
    out << '\n' << std::flush;
  }
  return 0;
}

}  // namespace tarvik::cli
