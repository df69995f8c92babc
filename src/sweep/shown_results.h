#pragma once
// How the windows show what a sweep or the optimiser found: rounded to what the search
// resolves, with units.
//
// The window's optimiser varies the turns over whole numbers, and every other key in steps of
// the largest power of ten that is at most a thousandth of its range (voltage from 150 to
// 450 V in steps of 0.1 V): a design it finds is known to about one part in a thousand of the
// range searched, so its texts are short, and a quantity is shown with four significant
// digits, the finest figure such a design justifies. A quantity without a value shows "n/a".

#include <string>
#include <string_view>

#include "core/design.h"
#include "sim/quantity.h"

namespace tarvik {

inline constexpr int kShownDigits = 4;

// The step the window's optimiser varies `key` by between `low` and `high`; 0 (any value)
// for a range without width.
double window_search_step(std::string_view key, double low, double high);

// "exit-speed (m/s)"; "turns" for a key without a unit.
std::string quantity_caption(Quantity quantity);
std::string key_caption(std::string_view key);

// "turns = 224, voltage = 360".
std::string point_text(const Design& point);

// "exit-speed = 14.01 m/s", rounded to the shown digits.
std::string shown_quantity(Quantity quantity, double value);

// Every quantity of `quantities` as shown, in the quantity table's order, joined by
// `separator`.
std::string shown_quantities(const Quantities& quantities, std::string_view separator);

}  // namespace tarvik
