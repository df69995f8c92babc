#pragma once
// How long a redraw runs, known from the simulation window's texts before it starts, so that a
// run longer than a user waits for can be refused or asked about first.

#include <string>
#include <string_view>

namespace tarvik {

// More steps than a run ends with in reasonable time (tens of seconds and more).
inline constexpr double kMostReasonableSteps = 1e9;

// The steps of a redraw with these texts of the time step and the timescale (us), after the
// replacement of a time step that reads 0; 0 for a run without steps.
double redraw_steps(std::string_view timestep_text, std::string_view timescale_text);

// A count of steps as the user reads it: a whole number, or beyond a whole number's range the
// double it is.
std::string steps_text(double steps);

}  // namespace tarvik
