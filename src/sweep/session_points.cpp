#include "sweep/session_points.h"

#include <algorithm>
#include <thread>

#include "core/parallel_indexes.h"
#include "session/design_application.h"

namespace tarvik {

int machine_cores() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

Quantities session_quantities(const DesignSession& session) {
  return quantities_of(result_figures(session.last_redraw().summary, session.store()));
}

// A point whose texts are the base's runs nothing of its own; where the base's last run
// lacked the table that has since been given to the points, it runs again with it.
DesignSession SessionPoints::run(const Design& point) const {
  DesignSession copy = base_;
  apply_design(copy, point);
  const std::optional<FieldTableState::Request>& missing = copy.missing_field_table();
  if (missing && copy.field_table().holds(*missing)) copy.draw_graph();
  return copy;
}

std::vector<SessionPoints::PointRun> SessionPoints::run_points(const std::vector<Design>& points,
                                                               const std::atomic<bool>* cancel,
                                                               const Progress& progress) const {
  std::vector<PointRun> runs(points.size());
  std::atomic<bool> failed = false;
  run_parallel_indexes(
      points.size(), threads_, failed, [cancel] { return cancel && *cancel; },
      [&](std::size_t index, std::size_t) {
        const DesignSession session = run(points[index]);
        runs[index] = {session_quantities(session), session.missing_field_table()};
        return true;
      },
      [&progress](std::size_t done) {
        if (progress) progress(done);
      });
  return runs;
}

std::vector<Quantities> SessionPoints::evaluate(const std::vector<Design>& points,
                                                const std::atomic<bool>* cancel,
                                                const Progress& progress) const {
  std::vector<Quantities> quantities;
  for (PointRun& point : run_points(points, cancel, progress)) {
    quantities.push_back(std::move(point.quantities));
  }
  return quantities;
}

SessionPoints SessionPoints::with_field_tables(HeldTables tables) const {
  SessionPoints more = *this;
  for (auto& [request, outcome] : tables)
    more.base_.field_table().adopt(request, std::move(outcome));
  return more;
}

}  // namespace tarvik
