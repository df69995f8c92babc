#pragma once
// A sink that keeps every sample of a run, and the projectile position the store holds after
// each step, for tests that look at a run step by step.

#include <vector>

#include "core/store.h"
#include "sim/run_simulation.h"

namespace tarvik::testing {

class RecordingSink : public RunSink {
 public:
  explicit RecordingSink(const Store* store = nullptr) : store_(store) {}

  void on_sample(const RunSample& sample) override {
    samples.push_back(sample);
    if (store_ != nullptr) positions.push_back(store_->ProjPosition);
  }

  std::vector<RunSample> samples;
  std::vector<double> positions;

 private:
  const Store* store_;
};

}  // namespace tarvik::testing
