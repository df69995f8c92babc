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
#include "sweep/sweep_axis.h"

namespace tarvik {

// The machine's cores: as many threads as a sweep runs unless told otherwise.
int machine_cores();

// The quantities of the session's last run.
Quantities session_quantities(const DesignSession& session);

// The designs of points, each made from its index as its run starts, so that no more of them
// are held at once than there are threads.
struct PointDesigns {
  std::size_t count = 0;
  std::function<Design(std::size_t index)> design;
};
// The designs themselves, which must outlive the result.
PointDesigns designs_of(const std::vector<Design>& designs);
PointDesigns designs_of(const SweepGrid& grid);

class SessionPoints {
 public:
  SessionPoints(const DesignSession& base, int threads)
      : base_(base), threads_(static_cast<std::size_t>(threads > 1 ? threads : 1)) {}

  const DesignSession& base() const { return base_; }

  // The base with `point`'s texts typed in, each value as one edit.
  DesignSession run(const Design& point) const;

  // A field table that points wanted and did not have (DesignSession::missing_field_table).
  struct WantedTable {
    FieldTableState::Request request;
    TablePlan plan;
    std::size_t first_point;  // the first point that wanted it
  };
  // The points' runs, by point. A point that wanted a table holds no quantities: its run is
  // not the model chosen. Each distinct table is held once, however many points want it.
  struct PointRuns {
    std::vector<Quantities> quantities;  // an empty list for a point not started or waiting
    std::vector<std::size_t> waiting;    // the points that wanted a table, in order
    std::vector<WantedTable> wanted;     // by their first point
  };

  // Every point run. `progress` is told after each point the number done so far, one call at
  // a time. Once `cancel` turns true no further point starts.
  using Progress = std::function<void(std::size_t done)>;
  PointRuns run_points(const PointDesigns& points, const std::atomic<bool>* cancel = nullptr,
                       const Progress& progress = {}) const;
  // Their quantities alone, those of a point that wanted a table included.
  std::vector<Quantities> evaluate(const std::vector<Design>& points,
                                   const std::atomic<bool>* cancel = nullptr,
                                   const Progress& progress = {}) const;

  // The same points on a base that also holds these tables.
  using HeldTables = std::vector<std::pair<FieldTableState::Request, FieldOutcome>>;
  SessionPoints with_field_tables(HeldTables tables) const;

 private:
  // Runs every point, handing each finished session to `take` with its index, on the thread
  // that ran it.
  template <class Take>
  void run_each(const PointDesigns& points, const std::atomic<bool>* cancel,
                const Progress& progress, const Take& take) const;

  DesignSession base_;
  std::size_t threads_;
};

}  // namespace tarvik
