#pragma once
// The texts of result lines, for comparing what two redraws show on a graph.

#include <string>
#include <vector>

#include "sim/summary.h"

namespace tarvik::testing {

inline std::vector<std::string> line_texts(const std::vector<SummaryLine>& lines) {
  std::vector<std::string> texts;
  for (const SummaryLine& line : lines) texts.push_back(line.text);
  return texts;
}

}  // namespace tarvik::testing
