/*
 * Runs field_table_for on a thread that its owner follows through atomics until the outcome is
 * complete.
 */
#include "field/field_table_run.h"

namespace tarvik {
namespace {

std::size_t table_solves(const FieldTableState::Request& request) {
  const TablePlan plan = plan_table(request.design, request.settings.grid, request.settings.mesh);
  return plan.positions.size() * plan.problem.currents.size();
}

}  // namespace

FieldTableRun::FieldTableRun(FieldTableState::Request request)
    : request_(std::move(request)), total_(table_solves(request_)) {
  // Replaces any callbacks the request brought; capturing this holds because the object cannot be
  // copied or moved.
  request_.settings.progress = [this](std::size_t done, std::size_t) { done_ = done; };
  request_.settings.cancelled = [this] { return cancelled_.load(); };
  thread_ = std::thread([this] {
    outcome_ = field_table_for(request_.design, request_.settings);
    // Set last, so whoever reads true also sees the whole outcome.
    finished_ = true;
  });
}

FieldTableRun::~FieldTableRun() {
  cancel();
  if (thread_.joinable()) thread_.join();
}

FieldOutcome FieldTableRun::take_outcome() {
  if (thread_.joinable()) thread_.join();
  return std::move(outcome_);
}

}  // namespace tarvik
