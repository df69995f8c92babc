#pragma once
// The points of a sweep or an optimisation, each run on a copy of the base session: the copy
// takes the point's texts as the user would type them into the base state, runs and reports
// its quantities. A copy is the base bit for bit (the session is a plain value), so a point
// sees exactly the state a fresh program with the base's edits has, whatever the points before
// it did; and it draws nothing. The points spread over threads by their speed.

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/design.h"
#include "session/design_session.h"
#include "sim/quantity.h"

namespace tarvik {

// The machine's cores: as many threads as a sweep runs unless told otherwise.
int machine_cores();

// The quantities of the session's last run.
Quantities session_quantities(const DesignSession& session);

class SessionPoints {
 public:
  SessionPoints(const DesignSession& base, int threads)
      : base_(base), threads_(static_cast<std::size_t>(threads > 1 ? threads : 1)) {}

  const DesignSession& base() const { return base_; }

  // The base with `point`'s texts typed in, each value as one edit.
  DesignSession run(const Design& point) const;

  struct PointRun {
    Quantities quantities;  // an empty list for a point not started
    // The field table the point's run wanted and did not have (DesignSession::
    // missing_field_table).
    std::optional<FieldTableState::Request> missing_table;
  };

  // Every point run, in the points' order. `progress` is told after each point the number
  // done so far, one call at a time. Once `cancel` turns true no further point starts.
  using Progress = std::function<void(std::size_t done)>;
  std::vector<PointRun> run_points(const std::vector<Design>& points,
                                   const std::atomic<bool>* cancel = nullptr,
                                   const Progress& progress = {}) const;
  // Their quantities alone.
  std::vector<Quantities> evaluate(const std::vector<Design>& points,
                                   const std::atomic<bool>* cancel = nullptr,
                                   const Progress& progress = {}) const;

  // The same points on a base that also holds these tables.
  using HeldTables = std::vector<std::pair<FieldTableState::Request, FieldOutcome>>;
  SessionPoints with_field_tables(HeldTables tables) const;

 private:
  DesignSession base_;
  std::size_t threads_;
};

}  // namespace tarvik
