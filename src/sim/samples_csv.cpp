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
  if (projectile_on) row += shortest_text(sample.position);
  row += '\n';
  return row;
}

}  // namespace tarvik
