#include "run_length_check.h"

#include <string>
#include <string_view>

#include "session/run_length.h"
#include "sweep/sweep_axis.h"

namespace tarvik::cli {
namespace {

constexpr std::string_view kTimestepKey = "timestep-us";
constexpr std::string_view kTimescaleKey = "timescale-us";

struct TimeTexts {
  std::string timestep;
  std::string timescale;
};

TimeTexts default_texts() {
  return {std::string(find_design_field(kTimestepKey)->default_text),
          std::string(find_design_field(kTimescaleKey)->default_text)};
}

void check(const TimeTexts& texts, std::string_view option) {
  const double steps = redraw_steps(texts.timestep, texts.timescale);
  if (steps > kMostReasonableSteps) {
    // The texts tell which pair raised it: an edit of one meets the other as it then stands.
    throw UsageError(std::string(option) + ": a run of " + steps_text(steps) +
                     " steps (time step '" + texts.timestep + "' us, timescale '" +
                     texts.timescale + "' us) would not end in reasonable time (at most " +
                     steps_text(kMostReasonableSteps) + ")");
  }
}

// Each edit of the two texts redraws. `option` names the edits; empty, each is named by its
// own option.
TimeTexts edited(TimeTexts texts, const Design& edits, std::string_view option) {
  const auto named = [option](std::string_view key) {
    return option.empty() ? "--" + std::string(key) : std::string(option);
  };
  if (const std::string* timestep = edits.value(kTimestepKey)) {
    texts.timestep = *timestep;
    check(texts, named(kTimestepKey));
  }
  if (const std::string* timescale = edits.value(kTimescaleKey)) {
    texts.timescale = *timescale;
    check(texts, named(kTimescaleKey));
  }
  return texts;
}

bool is_time_key(std::string_view key) {
  return key == kTimestepKey || key == kTimescaleKey;
}

// The points of the axes over the two texts alone: the other keys do not change a run's length.
void check_points(const TimeTexts& base, std::vector<SweepAxis> axes, std::string_view option) {
  std::erase_if(axes, [](const SweepAxis& axis) { return !is_time_key(axis.key); });
  if (axes.empty()) return;
  for (const Design& point : sweep_points(axes)) edited(base, point, option);
}

}  // namespace

void check_run_lengths(const CliOptions& base, const SweepOptions& sweep) {
  const TimeTexts texts =
      edited(edited(default_texts(), base.file_design, "--design"), base.design, "");
  check_points(texts, sweep.axes, "--sweep");
  // The longest of the optimiser's runs lies at an end of its ranges: the number of steps
  // falls as the time step grows and rises with the timescale.
  std::vector<SweepAxis> ends;
  for (const VaryRange& range : sweep.vary) ends.push_back({range.key, range.low, range.high, 2});
  check_points(texts, ends, "--vary");
}

}  // namespace tarvik::cli
