// The B-H curve file reader of the command line on any text: it either refuses the text with
// a usage error or gives exactly one row per curve point, each with its two texts stripped of
// surrounding blanks and free of commas and line ends; writing those rows out again reads
// back to the same rows. It builds against
//   namespace tarvik::cli {
//   std::vector<CurveRow> parse(std::string_view text);  // throws UsageError
//   }
// declared in cli/curve_file.h.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "cli/curve_file.h"
#include "core/store.h"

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
  std::vector<tarvik::cli::CurveRow> rows;
  try {
    rows = tarvik::cli::parse(text);
  } catch (const tarvik::cli::UsageError&) {
    return 0;
  }
  require(rows.size() == static_cast<std::size_t>(tarvik::kCurvePoints), "one row per point", text);
  std::string written;
  for (const auto& row : rows) {
    require(clean(row.h) && clean(row.b), "each text stripped, without comma or line end", text);
    written += row.h + "," + row.b + "\n";
  }
  const std::vector<tarvik::cli::CurveRow> again = tarvik::cli::parse(written);
  require(again.size() == rows.size(), "the rows written out read back", written);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    require(again[i].h == rows[i].h && again[i].b == rows[i].b,
            "the rows written out read back the same", written);
  }
  return 0;
}
