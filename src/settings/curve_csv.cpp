/*
 * Converts between the B-H table's texts and rows of text, without parsing a number in either
 * direction, so what the user typed keeps its digits.
 */
#include "settings/curve_csv.h"

#include <string>

#include "core/curve_text.h"
#include "core/split.h"
#include "core/trimmed.h"

namespace tarvik {
namespace {

constexpr const char* kColumnsComment = "# H [A/m], B [T]";

std::vector<std::string> trimmed_cells(std::string_view line, char separator) {
  std::vector<std::string> cells;
  for (std::string_view cell : split(line, separator)) {
    cells.emplace_back(trimmed(cell, kCurveBlanks));
  }
  return cells;
}

}  // namespace

std::string curve_csv(const CurveTexts& curve) {
  std::string text = std::string(kColumnsComment) + "\n";
  for (const CurvePoint& point : curve) {
    text += std::string(trimmed(point.h, kCurveBlanks)) + "," +
            std::string(trimmed(point.b, kCurveBlanks)) + "\n";
  }
  return text;
}

// The separator is chosen line by line and a tab wins, so "1,5", a tab and "0,2" give two cells
// with their decimal commas intact. Blank lines between rows stay as one empty cell, keeping later
// rows in position.
std::vector<std::vector<std::string>> pasted_rows(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  for (std::string_view line : split(text, '\n')) {
    const char separator = line.find('\t') != std::string_view::npos ? '\t' : ',';
    rows.push_back(trimmed_cells(line, separator));
  }
  // A spreadsheet ends its copy with an end of line: no row follows it.
  while (!rows.empty() && rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

}  // namespace tarvik
