#include "settings/curve_csv.h"

#include <string>

#include "core/trimmed.h"

namespace tarvik {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr const char* kColumnsComment = "# H [A/m], B [T]";

// Calls `row` with each line of `text` (without its end of line) and its number from 1.
template <class Row>
void for_each_line(std::string_view text, Row row) {
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    ++number;
    row(text.substr(0, end), number);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string> split(std::string_view line, char separator) {
  std::vector<std::string> parts;
  while (true) {
    const auto at = line.find(separator);
    parts.emplace_back(trimmed(line.substr(0, at), kBlanks));
    if (at == std::string_view::npos) return parts;
    line.remove_prefix(at + 1);
  }
}

}  // namespace

std::string curve_csv(const CurveTable& table) {
  std::string text = std::string(kColumnsComment) + "\n";
  for (std::size_t i = 0; i < table.h.size(); ++i) {
    text += std::string(trimmed(table.h[i], kBlanks)) + "," +
            std::string(trimmed(table.b[i], kBlanks)) + "\n";
  }
  return text;
}

std::vector<std::vector<std::string>> pasted_rows(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  for_each_line(text, [&rows](std::string_view line, int) {
    const char separator = line.find('\t') != std::string_view::npos ? '\t' : ',';
    rows.push_back(split(line, separator));
  });
  // A spreadsheet ends its copy with an end of line: no row follows it.
  while (!rows.empty() && rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

}  // namespace tarvik
