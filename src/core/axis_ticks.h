#pragma once
// The numbered ticks of a plot axis: round values inside a range, so that a reader can tell
// any point's value from the scale. On a linear axis they are 1, 2 or 5 times a power of ten
// apart, the finest such step that gives at most `most` ticks. On a logarithmic axis that
// holds two powers of ten or more, they are the powers of ten, with 2 and 5 times them (or
// every whole multiple) where room allows; a shorter logarithmic range takes the linear
// ticks, placed by the caller on its logarithmic scale.
//
// A range whose ends are equal has that one value as its tick; one that is not finite, none.
// Each tick is the double nearest its decimal value (0.3, not 0.30000000000000004), so that
// its label reads as round.

#include <vector>

namespace tarvik {

std::vector<double> axis_ticks(double low, double high, bool log, int most);

}  // namespace tarvik
