/*
 * Runs field_table_for on a thread of its own, with progress and cancelling passed through
 * atomics.
 */
#include "field/field_table_run.h"

namespace tarvik {

FieldTableRun::FieldTableRun(FieldTableState::Request request)
    : request_(std::move(request)),
      total_(plan_table(request_.design, request_.settings.grid, request_.settings.mesh)
                 .positions.size()) {
  request_.settings.progress = [this](std::size_t done, std::size_t) { done_ = done; };
  request_.settings.cancelled = [this] { return cancelled_.load(); };
  // Started last, once both callbacks are in place. finished_ is set after outcome_, so whoever
  // sees it true finds the outcome written.
  thread_ = std::thread([this] {
    outcome_ = field_table_for(request_.design, request_.settings);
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
