#pragma once
// Whether a run followed its circuit. A passive circuit never holds more energy than its bank
// and the projectile brought, nor drives a current above |V0| sqrt(C / L) through the empty
// coil; an explicit step too coarse for the circuit (a time step beyond a few hundredths of
// its natural period 2 pi sqrt(L C)) adds energy instead, and its results mean nothing.

namespace tarvik {

struct RunSetup;

// The excess in % beyond which a run has diverged: of its stored energy, of its current.
inline constexpr double kDivergedEnergyExcess = 10;
inline constexpr double kDivergedCurrentExcess = 5;
// The energy error in % from which the time step is called coarse.
inline constexpr double kCoarseEnergyError = 1;

struct RunAccuracy {
  double energy_error = 0;  // %, the larger excess of the stored energy and the current
  bool diverged = false;
  double suggested_timestep_us = 0;  // a hundredth of the natural period, down to 1-2-5
  bool operator==(const RunAccuracy&) const = default;
};

// `peak_stored_energy`: the largest C Vc^2 / 2 + L I^2 / 2 of the run, in J, with the empty
// coil's L; `peak_current`: the largest current in magnitude, in A.
RunAccuracy run_accuracy(const RunSetup& setup, double peak_stored_energy, double peak_current);

// The largest of 1, 2 and 5 times a power of ten that is at most `value`; 0 for a value that
// is not positive and finite.
double round_down_125(double value);

}  // namespace tarvik
