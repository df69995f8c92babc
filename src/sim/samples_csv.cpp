/*
 * Writes samples as CSV text, for a single stage and for a gun. The gun's header and rows extend
 * the single-stage ones: each takes the line end off, appends two columns for every later stage
 * and puts the line end back, so both must add the columns in the same order.
 */
#include "sim/samples_csv.h"

#include "core/number_text.h"

namespace tarvik {

std::string samples_csv_row(const RunSample& sample, bool projectile_on) {
  std::string row;
  for (double value : {sample.time, sample.current, sample.voltage, sample.speed}) {
    row += shortest_text(value);
    row += ',';
  }
  row += shortest_text(sample.force);
  row += ',';
  // The comma before it is already written, so a run without the projectile ends in an empty sixth
  // column.
  if (projectile_on) row += shortest_text(sample.position);
  row += '\n';
  return row;
}

std::string gun_samples_csv_header(std::size_t stages) {
  std::string header(kSamplesCsvHeader.substr(0, kSamplesCsvHeader.size() - 1));
  // Stage 1 has the unnumbered columns; two stages add current_2_A and voltage_2_V.
  for (std::size_t stage = 2; stage <= stages; ++stage) {
    const std::string k = std::to_string(stage);
    header += ",current_" + k + "_A,voltage_" + k + "_V";
  }
  return header + '\n';
}

std::string gun_samples_csv_row(const GunSample& sample, bool projectile_on) {
  // Needs at least one stage: front and subspan(1) are undefined on an empty span.
  const StageSample& first = sample.stages.front();
  std::string row = samples_csv_row(RunSample{sample.time, first.current, first.voltage,
                                              sample.speed, sample.force, sample.position},
                                    projectile_on);
  row.pop_back();
  for (const StageSample& stage : sample.stages.subspan(1)) {
    row += ',';
    row += shortest_text(stage.current);
    row += ',';
    row += shortest_text(stage.voltage);
  }
  return row + '\n';
}

}  // namespace tarvik
