#include "curve_file.h"

#include <fstream>
#include <vector>

#include "cli_options.h"

namespace tarvik::cli {
namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

CurveParse parse_curve(std::string_view text, const std::string& file) {
  CurveParse parse;
  std::vector<CurvePoint> rows;
  int line_number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++line_number;
    const std::string_view row = trimmed(line);
    if (row.empty() || row.front() == '#') continue;
    const auto comma = row.find(',');
    if (comma == std::string_view::npos || row.find(',', comma + 1) != std::string_view::npos) {
      parse.problem =
          "line " + std::to_string(line_number) + " does not hold two texts separated by one comma";
      return parse;
    }
    rows.push_back(
        {std::string(trimmed(row.substr(0, comma))), std::string(trimmed(row.substr(comma + 1)))});
  }
  if (rows.size() != parse.rows.size()) {
    parse.problem = "'" + file + "' holds " + std::to_string(rows.size()) + " rows, not " +
                    std::to_string(parse.rows.size());
    return parse;
  }
  std::move(rows.begin(), rows.end(), parse.rows.begin());
  return parse;
}

CurveTexts read_curve_file(const std::string& path) {
  const std::string cannot_read = "--bh-curve: cannot read '" + path + "'";
  std::ifstream file(path);
  if (!file) throw UsageError(cannot_read);
  std::string text;
  std::string line;
  while (std::getline(file, line)) text += line + "\n";
  if (file.bad()) throw UsageError(cannot_read);
  CurveParse parse = parse_curve(text, path);
  if (!parse.problem.empty()) throw UsageError("--bh-curve: " + parse.problem);
  return std::move(parse.rows);
}

}  // namespace tarvik::cli
