#pragma once
// The command line's sweep and optimiser options, taken out of the command line before the
// rest of it is parsed: the rest sets the design that the sweep or the optimiser varies.

#include <optional>
#include <string>
#include <vector>

#include "sim/quantity.h"
#include "sweep/optimiser.h"
#include "sweep/sweep_axis.h"

namespace tarvik::cli {

struct SweepOptions {
  std::vector<SweepAxis> axes;
  std::vector<Quantity> quantities;  // exit-speed when none is named
  std::optional<int> jobs;
  std::optional<std::string> sweep_out;
  std::optional<Objective> objective;
  std::vector<VaryRange> vary;
  std::vector<Limit> limits;
  std::vector<std::string> whole_numbers;  // --integer: varied over whole numbers only

  bool sweeping() const { return !axes.empty(); }
  bool optimising() const { return objective.has_value(); }
};

struct SplitCommandLine {
  SweepOptions sweep;
  std::vector<std::string> rest;  // every other argument, in its order
};

// Throws UsageError naming the option for an unknown key or quantity, a range with N below
// 1 or ends that are not finite, a logarithmic range through zero, a whole-number key that is
// not varied or whose range holds no whole number, or a combination that does not go
// together.
SplitCommandLine split_sweep_options(const std::vector<std::string>& args);

std::string sweep_usage_text();

}  // namespace tarvik::cli
