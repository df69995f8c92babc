#pragma once
// One computation of a field table on a thread of its own, so that the windows stay
// responsive for the half minute it takes. The thread only starts processes and reads files
// (field_table_for reads no session state); the window polls how far it has come and takes
// the outcome on its own thread once it has finished. Cancelling stops the running Gmsh and
// GetDP processes at once; the run then ends with no table. Going out of scope cancels and
// waits for the thread, so no process outlives the run.

#include <atomic>
#include <cstddef>
#include <thread>

#include "field/field_table_state.h"

namespace tarvik {

class FieldTableRun {
 public:
  explicit FieldTableRun(FieldTableState::Request request);
  ~FieldTableRun();
  FieldTableRun(const FieldTableRun&) = delete;
  FieldTableRun& operator=(const FieldTableRun&) = delete;

  const FieldTableState::Request& request() const { return request_; }
  // The solves done so far (a position at one current each), and all of the table's.
  std::size_t done() const { return done_; }
  std::size_t total() const { return total_; }
  bool finished() const { return finished_; }
  void cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }
  // Once finished: waits for the thread and hands over the outcome.
  FieldOutcome take_outcome();

 private:
  FieldTableState::Request request_;
  std::size_t total_;
  std::atomic<std::size_t> done_{0};
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> finished_{false};
  FieldOutcome outcome_;
  std::thread thread_;
};

}  // namespace tarvik
