#include "sim/samples_csv.h"

#include <cmath>

#include "core/number_text.h"

namespace tarvik {

std::string samples_csv_row(const RunSample& sample) {
  std::string row;
  for (double value : {sample.time, sample.current, sample.voltage, sample.speed}) {
    row += shortest_text(value);
    row += ',';
  }
  row += shortest_text(sample.force);
  row += ',';
  if (!std::isnan(sample.position)) row += shortest_text(sample.position);
  row += '\n';
  return row;
}

}  // namespace tarvik
