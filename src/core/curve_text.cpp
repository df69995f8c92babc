#include "core/curve_text.h"

#include <vector>

#include "core/trimmed.h"

namespace tarvik {
namespace {

constexpr std::string_view kBlanks = " \t\r";

}  // namespace

CurveParse parse_curve_text(std::string_view text, std::string_view name) {
  CurveParse parse;
  std::vector<CurvePoint> rows;
  int line_number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++line_number;
    const std::string_view row = trimmed(line, kBlanks);
    if (row.empty() || row.front() == '#') continue;
    const auto comma = row.find(',');
    if (comma == std::string_view::npos || row.find(',', comma + 1) != std::string_view::npos) {
      parse.problem =
          "line " + std::to_string(line_number) + " does not hold two texts separated by one comma";
      return parse;
    }
    rows.push_back({std::string(trimmed(row.substr(0, comma), kBlanks)),
                    std::string(trimmed(row.substr(comma + 1), kBlanks))});
  }
  if (rows.size() != parse.rows.size()) {
    parse.problem = std::string(name) + " holds " + std::to_string(rows.size()) + " rows, not " +
                    std::to_string(parse.rows.size());
    return parse;
  }
  std::move(rows.begin(), rows.end(), parse.rows.begin());
  return parse;
}

}  // namespace tarvik
