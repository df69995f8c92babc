// The B-H curve text reader on any text: it either refuses the text
// with a problem or gives one row per curve point, each with its two texts stripped of
// surrounding blanks and free of commas and line ends; writing those rows out again reads
// back to the same rows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "core/curve_text.h"

namespace {

using tarvik::fuzz::require;

bool stripped(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  return text.empty() || (!blank(text.front()) && !blank(text.back()));
}

bool clean(std::string_view text) {
  return stripped(text) && text.find(',') == std::string_view::npos &&
         text.find('\n') == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tarvik::CurveParse parsed = tarvik::parse_curve_text(text, "fuzz");
  if (!parsed.problem.empty()) return 0;
  std::string written;
  for (const auto& row : parsed.rows) {
    require(clean(row.h) && clean(row.b), "each text stripped, without comma or line end", text);
    written += row.h + "," + row.b + "\n";
  }
  const tarvik::CurveParse again = tarvik::parse_curve_text(written, "fuzz");
  require(again.problem.empty() && again.rows == parsed.rows,
          "the rows written out read back the same", written);
  return 0;
}
