/*
 * Splits the text into lines, gathers each H, B pair in a growing list and moves the list into the
 * fixed array only once its length matches, so a refused text leaves the result's rows empty.
 */
#include "core/curve_text.h"

#include <vector>

#include "core/split.h"
#include "core/trimmed.h"

namespace tarvik {

CurveParse parse_curve_text(std::string_view text, std::string_view name) {
  CurveParse parse;
  std::vector<CurvePoint> rows;
  int line_number = 0;
  for (const std::string_view line : split(text, '\n')) {
    // Skipped lines count too, so the number in a problem is the line's place in the text.
    ++line_number;
    const std::string_view row = trimmed(line, kCurveBlanks);
    if (row.empty() || row.front() == '#') continue;
    const std::vector<std::string_view> texts = split(row, ',');
    if (texts.size() != 2) {
      parse.problem =
          "line " + std::to_string(line_number) + " does not hold two texts separated by one comma";
      return parse;
    }
    rows.push_back({std::string(trimmed(texts[0], kCurveBlanks)),
                    std::string(trimmed(texts[1], kCurveBlanks))});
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
