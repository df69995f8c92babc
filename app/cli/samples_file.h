#pragma once
// The samples of the last complete redraw as CSV, written as the runs go so that memory does
// not grow with the number of steps: the header
// `t_s,current_A,voltage_V,speed_m_s,force_N,position_m`, then one row per step, each number in the
// shortest form that reads back to the same double.

#include <fstream>
#include <functional>
#include <string>

#include "sim/gun.h"
#include "sim/run_simulation.h"

namespace tarvik::cli {

// A redraw's samples arrive while the redraw count still stands one below the number it
// completes as; a sample that arrives under another count starts the file afresh, since
// only the latest redraw can be the last one.
// With 2 or more stages the rows come from the gun's samples, every stage's columns in them.
class SamplesFile : public RunSink, public GunSink {
 public:
  // `projectile_on` tells, while a run goes, whether it has a position to write;
  // `stage_count` how many stages the design has.
  SamplesFile(
      std::string path, std::function<long()> completed_redraws,
      std::function<bool()> projectile_on,
      std::function<std::size_t()> stage_count = [] { return std::size_t{1}; });
  void on_sample(const RunSample& sample) override;
  void on_sample(const GunSample& sample) override;
  // Leaves the samples of the last complete redraw (none when that redraw had no steps).
  // False when the file could not be written.
  bool finish();

 private:
  void start_afresh();
  void next_row(const std::string& row);

  std::string path_;
  std::function<long()> completed_redraws_;
  std::function<bool()> projectile_on_;
  std::function<std::size_t()> stage_count_;
  long run_ = -1;
  std::ofstream file_;
};

}  // namespace tarvik::cli
