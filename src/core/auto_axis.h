#pragma once
// The top of a value axis that follows the run: a round number just above the run's peak.
// The axis is refitted only when the peak leaves the band between a fifth of the top and the
// top itself, so that small changes of the design keep the scale the user compares against.
// A top fitted to a peak keeps that peak inside the band (a round top is less than 2.5
// times the peak), so one refit settles the axis.

#include <optional>

namespace tarvik {

// The smallest of 1, 2 and 5 times a power of ten that is at least `peak`; `peak` > 0.
double round_axis_top(double peak);

// The new top for an axis drawn to `top` whose run peaked at `peak`; none when the peak is
// inside the band, or not positive (nothing to scale to).
std::optional<double> fitted_axis_top(double top, double peak);

}  // namespace tarvik
