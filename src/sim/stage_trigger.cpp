/*
 * Reads a trigger text by trimming its outer blanks, choosing the kind by prefix and passing what
 * follows to a strict number reader; any failure gives nullopt.
 */
#include "sim/stage_trigger.h"

#include <charconv>
#include <cmath>

namespace tarvik {
namespace {

constexpr std::string_view kPosition = "position:";
constexpr std::string_view kTime = "time:";
constexpr std::string_view kBlanks = " \t";

// The whole of `text` as one finite number.
std::optional<double> number(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars skips no blanks and stops at the first character it can't use, so "5mm" fails on
  // stop != end; it also accepts "inf" and "nan", hence the finite test.
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<StageTrigger> position_trigger(std::string_view rest) {
  const std::size_t colon = rest.find(':');
  // Without a colon the count is npos, so substr takes all of `rest`.
  const std::optional<double> at = number(rest.substr(0, colon));
  if (!at) return std::nullopt;
  if (colon == std::string_view::npos) return StageTrigger{StageTrigger::Kind::position, *at, 0};
  const std::optional<double> delay = number(rest.substr(colon + 1));
  // Only the delay must not be negative; the position may be. In "position:5:10:2" the delay text
  // is "10:2", which number() refuses.
  if (!delay || *delay < 0) return std::nullopt;
  return StageTrigger{StageTrigger::Kind::position, *at, *delay};
}

}  // namespace

std::optional<StageTrigger> parse_trigger(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  if (text.starts_with(kPosition)) return position_trigger(text.substr(kPosition.size()));
  if (!text.starts_with(kTime)) return std::nullopt;
  const std::optional<double> at = number(text.substr(kTime.size()));
  if (!at || *at < 0) return std::nullopt;
  return StageTrigger{StageTrigger::Kind::time, *at, 0};
}

}  // namespace tarvik
