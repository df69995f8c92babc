#pragma once
// The state of one run: a fixed set of scalars, set up afresh by every run. The circuit
// update and the projectile step both work on it in place.

namespace tarvik {

struct RunState {
  // Circuit, SI units.
  double t = 0;          // s, advanced by repeated addition of dt
  double I = 0;          // coil current, A
  double Vc = 0;         // capacitor voltage, V
  double u = 0;          // drive voltage of the step, V
  double dIdt = 0;       // A/s, kept from step to step
  double clamp = 0;      // lower limit of the capacitor voltage, V
  double emf = 0;        // motional EMF set by the projectile step, V
  double toff = 0;       // switch-off time, s
  bool stopped = false;  // conduction has ended; one-way within a run

  double inductance = 0;  // circuit inductance, uH (the store's unit)

  // Peaks and bookkeeping.
  double peak_current = 0;          // A, the largest in magnitude, with its sign
  double peak_switch_voltage = 0;   // V
  double conduction_loss = 0;       // J, print runs only
  double current_squared_time = 0;  // A^2 s, the integral of I^2 dt over the run
  double peak_stored_energy = 0;    // J, the capacitor's and the empty coil's together
  double peak_bank_voltage = 0;     // V, the capacitor voltage's largest magnitude
  // J: the heat of the other elements the current passes, each integrated over the run.
  double switch_heat = 0;
  double diode_heat = 0;
  double esr_heat = 0;
  double snubber_heat = 0;

  // Projectile.
  double position = 0;         // m, the projectile's centre from the winding's centre
  double speed = 0;            // m/s
  double force = 0;            // N, net force after friction
  double peak_force = 0;       // N
  double peak_speed = 0;       // m/s
  double peak_inductance = 0;  // uH
};

// True when every value that can reach a sample, the store or the summary is a finite number:
// one sum of x - x terms, 0 for finite values and NaN as soon as one of them is not. Left
// out, as they cannot turn non-finite on their own:
// - the rate, the clamp and the EMF: a non-finite one reaches the current in the next step,
//   which this test then stops;
// - the time: at most 2^53 finite steps that stay within the (finite) timescale;
// - the force: a non-finite force makes the position non-finite in the same step;
// - what a run of this kind never changes: the projectile's values with the projectile off,
//   the conduction loss outside the print runs;
// - apart from these, the elements' heating: a sum of I^2 dt can overflow while the current
//   stays finite, but it reaches nothing else, and its figure then reads not available.
template <bool kProjectile, bool kPrintRun>
inline bool is_finite(const RunState& s) {
  double probe =
      (s.I - s.I) + (s.Vc - s.Vc) + (s.u - s.u) + (s.peak_switch_voltage - s.peak_switch_voltage);
  if constexpr (kPrintRun) probe += s.conduction_loss - s.conduction_loss;
  if constexpr (kProjectile) {
    probe += (s.inductance - s.inductance) + (s.position - s.position) + (s.speed - s.speed);
  }
  return probe == 0;
}

}  // namespace tarvik
