#pragma once
// A sink that keeps every sample of a run, and the projectile position after each step, for
// tests that look at a run step by step.

#include <vector>

#include "sim/run_simulation.h"

namespace tarvik::testing {

class RecordingSink : public RunSink {
 public:
  void on_sample(const RunSample& sample) override {
    samples.push_back(sample);
    positions.push_back(sample.position);
  }

  std::vector<RunSample> samples;
  std::vector<double> positions;
};

}  // namespace tarvik::testing
