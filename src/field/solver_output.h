#pragma once
// The solver's printed results: one line per step of its current loop, "time value", with the
// loop's step k (time k) holding the k-th current's value. The line of time 0 (the start of
// the loop) is skipped.

#include <optional>
#include <string_view>
#include <vector>

namespace tarvik {

// The values of steps 1 to `count`, or nothing when a step is missing, repeated or unreadable.
std::optional<std::vector<double>> read_step_values(std::string_view text, std::size_t count);

}  // namespace tarvik
