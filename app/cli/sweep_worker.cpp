#include "sweep_worker.h"

#include <string>

#include "sweep/point_protocol.h"
#include "sweep_session.h"

namespace tarvik::cli {

int run_sweep_worker(const CliOptions& base, std::istream& in, std::ostream& out) {
  SweepSession session(base);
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
