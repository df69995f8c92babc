/*
 * Turns a curve file into curve rows: the text is gathered line by line and parsed as a whole, and
 * whatever fails on the way ends as a UsageError.
 */
#include "curve_file.h"

#include <fstream>

#include "cli_options.h"
#include "core/curve_text.h"

namespace tarvik::cli {

CurveTexts read_curve_file(const std::string& path) {
  const std::string cannot_read = "--bh-curve: cannot read '" + path + "'";
  std::ifstream file(path);
  if (!file) throw UsageError(cannot_read);
  std::string text;
  std::string line;
  while (std::getline(file, line)) text += line + "\n";
  // The loop also ends on a plain end of file, so only bad() tells a failed read.
  if (file.bad()) throw UsageError(cannot_read);
  CurveParse parse = parse_curve_text(text, "'" + path + "'");
  if (!parse.problem.empty()) throw UsageError("--bh-curve: " + parse.problem);
  return std::move(parse.rows);
}

}  // namespace tarvik::cli
