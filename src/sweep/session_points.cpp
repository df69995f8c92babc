/*
 * Runs many designs in parallel, each on its own copy of one base session, and collects their
 * quantities by point index. run_each is the shared loop: it builds a design, runs it and passes
 * the session to the caller's function on the worker thread. run_points also gathers the field
 * tables that runs lacked, and with_field_tables gives a copy of the points that holds them.
 */
#include "sweep/session_points.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "core/parallel_indexes.h"
#include "session/design_application.h"
#include "session/session_figures.h"

namespace tarvik {

int machine_cores() {
  // hardware_concurrency may return 0 when the count is unknown; at least one thread is needed.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

Quantities session_quantities(const DesignSession& session) {
  return quantities_of(session_figures(session));
}

// A point whose texts are the base's runs nothing of its own; where the base's last run
// lacked the table that has since been given to the points, it runs again with it.
DesignSession SessionPoints::run(const Design& point) const {
  // The copy lets several threads run points at once while base_ stays unchanged.
  DesignSession copy = base_;
  apply_design(copy, point);
  const std::optional<FieldTableState::Request>& missing = copy.missing_field_table();
  if (missing && copy.field_table().holds(*missing)) copy.draw_graph();
  return copy;
}

PointDesigns designs_of(const std::vector<Design>& designs) {
  // Keeps a reference, so the list must outlive the returned PointDesigns.
  return {designs.size(), [&designs](std::size_t index) { return designs[index]; }};
}

PointDesigns designs_of(const SweepGrid& grid) {
  return {grid.size(), [&grid](std::size_t index) { return grid.point(index); }};
}

template <class Take>
void SessionPoints::run_each(const PointDesigns& points, const std::atomic<bool>* cancel,
                             const Progress& progress, const Take& take) const {
  std::atomic<bool> failed = false;
  run_parallel_indexes(
      points.count, threads_, failed, [cancel] { return cancel && *cancel; },
      [&](std::size_t index, std::size_t) {
        // Called from several threads at once: take may write to the slot of its own index freely,
        // but must lock whatever the points share.
        take(index, run(points.design(index)));
        return true;
      },
      [&progress](std::size_t done) {
        if (progress) progress(done);
      });
}

namespace {

TablePlan plan_of(const FieldTableState::Request& request) {
  return plan_table(request.design, request.settings.grid, request.settings.mesh);
}

}  // namespace

SessionPoints::PointRuns SessionPoints::run_points(const PointDesigns& points,
                                                   const std::atomic<bool>* cancel,
                                                   const Progress& progress) const {
  PointRuns runs;
  runs.quantities.resize(points.count);
  std::mutex wanting;
  run_each(points, cancel, progress, [&](std::size_t index, const DesignSession& session) {
    const std::optional<FieldTableState::Request>& missing = session.missing_field_table();
    if (!missing) {
      runs.quantities[index] = session_quantities(session);
      return;
    }
    // Planned before the lock is taken, so threads do not wait for each other's planning.
    TablePlan plan = plan_of(*missing);
    const std::lock_guard lock(wanting);
    runs.waiting.push_back(index);
    const auto known = std::ranges::find(runs.wanted, plan, &WantedTable::plan);
    if (known == runs.wanted.end()) {
      runs.wanted.push_back({*missing, std::move(plan), index});
    } else if (index < known->first_point) {
      *known = {*missing, std::move(plan), index};
    }
  });
  // In the points' order whatever the threads' speeds, so that every run asks for the same
  // tables in the same order.
  std::ranges::sort(runs.waiting);
  std::ranges::sort(runs.wanted, {}, &WantedTable::first_point);
  return runs;
}

std::vector<Quantities> SessionPoints::evaluate(const std::vector<Design>& points,
                                                const std::atomic<bool>* cancel,
                                                const Progress& progress) const {
  std::vector<Quantities> quantities(points.size());
  run_each(designs_of(points), cancel, progress,
           [&](std::size_t index, const DesignSession& session) {
             // Does not look for a missing table, unlike run_points: the quantities are those of
             // the run as it came out.
             quantities[index] = session_quantities(session);
           });
  return quantities;
}

SessionPoints SessionPoints::with_field_tables(HeldTables tables) const {
  // Only the copy adopts the tables, so holders of the present object see no change.
  SessionPoints more = *this;
  for (auto& [request, outcome] : tables)
    more.base_.field_table().adopt(request, std::move(outcome));
  return more;
}

}  // namespace tarvik
