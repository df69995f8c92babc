#pragma once
// When a stage's switch closes: when the projectile reaches a position, with an optional
// delay after that, or at a time after the start. Texts: "position:X" or "position:X:D"
// (X in mm against stage 1's coil, D in us), "time:T" (T in us); blanks around the text are
// allowed, none inside it.

#include <optional>
#include <string_view>

namespace tarvik {

struct StageTrigger {
  enum class Kind { position, time };
  Kind kind = Kind::time;
  double at = 0;     // mm for a position, us for a time
  double delay = 0;  // us after the position is reached; 0 for a time

  bool operator==(const StageTrigger&) const = default;
};

// None for a text that does not parse: another kind, a missing or malformed number, one that
// is not finite, or a negative delay or time.
std::optional<StageTrigger> parse_trigger(std::string_view text);

}  // namespace tarvik
