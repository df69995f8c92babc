#pragma once
// The designer's input rules: what a change of each input field does before the coil is
// recalculated. The other fields are results, which only the calculation writes.

#include <optional>

namespace tarvik {

enum class CoilFieldRule {
  none,      // recalculate only
  turns,     // not > 0 -> "1", then > 5000 -> "5000"
  non_zero,  // exactly 0 -> "1"
  positive,  // not > 0 -> "0.01"
};

// The rule of the designer's field N; none for a result field.
std::optional<CoilFieldRule> coil_field_rule(int number);

}  // namespace tarvik
