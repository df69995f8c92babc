/*
 * Turns the solver's text into one value per step, strictly: a single malformed line rejects the
 * whole output. Values are first filed by their step number, so the lines may come in any order,
 * and a last pass finds the gaps.
 */
#include "field/solver_output.h"

#include <cmath>
#include <string>

#include "core/number_text.h"

namespace tarvik {
namespace {

// The blank-separated words of one line.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace

std::optional<std::vector<double>> read_step_values(std::string_view text, std::size_t count) {
  std::vector<std::optional<double>> values(count);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline is still read; the rest then becomes empty and ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::vector<std::string_view> words = words_of(line);
    if (words.empty()) continue;
    if (words.size() != 2) return {};
    const std::optional<double> time = exact_number(words[0]);
    const std::optional<double> value = exact_number(words[1]);
    // The time serves as an index, so it must be whole and not negative.
    if (!time || !value || *time != std::round(*time) || *time < 0) return {};
    if (*time == 0) continue;
    const auto step = static_cast<std::size_t>(*time);
    // With a count of 3, a step 4 is refused, and so is a second step 2.
    if (step > count || values[step - 1]) return {};
    values[step - 1] = value;
  }
  std::vector<double> result;
  for (const std::optional<double>& v : values) {
    if (!v) return {};
    result.push_back(*v);
  }
  return result;
}

}  // namespace tarvik
