#pragma once
// What is checked once before a run's first step: the values that make a step's formula
// undefined, and the number of steps. Each reason is the text shown after "Run stopped: ".

#include "sim/axial_field.h"
#include "sim/run_setup.h"

namespace tarvik {

// nullptr when every step's formula is defined.
const char* reason_not_computable(const RunSetup& setup, const AxialField& field);

struct StepCount {
  long long steps = 0;
  const char* stop_reason = nullptr;
};

// The steps the counter would run for `dt` over `T` (both in s), however many: the floor of
// the quotient, 0 for a run without steps (and for a zero step, which is stopped).
double planned_steps(double dt, double T);

// The number of steps of `dt` over `T` (both in s).
StepCount step_count(double dt, double T);

}  // namespace tarvik
