#pragma once
// The samples of the last complete redraw as CSV, written as the runs go so that memory does
// not grow with the number of steps: the header
// `t_s,current_A,voltage_V,speed_m_s,force_N,position_m`, then one row per step, each number in the
// shortest form that reads back to the same double.

#include <fstream>
#include <functional>
#include <string>

#include "sim/run_simulation.h"

namespace tarvik::cli {

// A redraw's samples arrive while the redraw count still stands one below the number it
// completes as; a sample that arrives under another count starts the file afresh, since
// only the latest redraw can be the last one.
class SamplesFile : public RunSink {
 public:
  // `projectile_on` tells, while a run goes, whether it has a position to write.
  SamplesFile(std::string path, std::function<long()> completed_redraws,
              std::function<bool()> projectile_on);
  void on_sample(const RunSample& sample) override;
  // Leaves the samples of the last complete redraw (none when that redraw had no steps).
  // False when the file could not be written.
  bool finish();

 private:
  void start_afresh();

  std::string path_;
  std::function<long()> completed_redraws_;
  std::function<bool()> projectile_on_;
  long run_ = -1;
  std::ofstream file_;
};

}  // namespace tarvik::cli
