#pragma once
// The discharge circuit: the capacitor bank, the coil and the switch arrangement, advanced by
// one explicit step. The rate of change of the current is taken from the values at the start
// of the step, the current advances by one Euler step and the capacitor voltage by the mean
// of the current before and after it (trapezoidal charge). What differs between the switch
// arrangements comes from their rows in the topology table.
//
// Units: SI throughout (s, A, V, Ohm, F); the inductance is kept in uH as in the store and
// turned into H where it is used. Defined here, inline, because it runs inside the run's loop.

#include <cmath>

#include "sim/numeric.h"
#include "sim/run_state.h"
#include "sim/topology.h"

namespace tarvik {

struct CircuitParameters {
  double R = 0;     // coil resistance, Ohm
  double Resr = 0;  // external series resistance, Ohm
  double Rsn = 0;   // snubber resistance, Ohm
  double S = 0;     // switch drop, V, or on-resistance, Ohm
  double Vd = 0;    // diode forward drop, V
  double C = 0;     // capacity, F
};

// The print run's rules (kPrintRun) differ from the screen run's: the capacitor phase whenever
// t < toff, a free-wheeling diode without snubber and with the drop against the current's
// sign, the half-bridge recovery through the two diodes and R alone, no switch voltage peak,
// and the conduction loss accumulated step by step. The rule and the topology code are template
// parameters: a run's loop is compiled once for each, so that the rules of the topology's row fold
// into the step.

namespace circuit_detail {

// Where the coil current flows in a step.
enum class Phase { capacitor, free_wheeling, recovery };

// The voltage across the conducting semiconductors in the print run's loss, for a current of
// the magnitude `I`: the switches while the capacitor is in the circuit, else the
// free-wheeling diode or the two recovery diodes.
inline double conduction_drop(Phase phase, SwitchDropRule rule, double I, double S, double Vd) {
  switch (phase) {
    case Phase::capacitor:
      return switch_drop(rule, I, S);
    case Phase::free_wheeling:
      return Vd;
    case Phase::recovery:
      return 2 * Vd;
  }
  return 0;
}

// Capacitor in the circuit:
//   dI/dt = (u - I * R + emf) / L
//   I' = I + dt * dI/dt, Vc' = Vc - dt * (I + I') / 2 / C
inline void capacitor_phase(RunState& s, const CircuitParameters& p, double dt, double L) {
  s.dIdt = (s.u - s.I * p.R + s.emf) / L;
  if (s.stopped) return;
  const double next = s.I + dt * s.dIdt;
  s.Vc = s.Vc - dt * (s.I + next) / 2 / p.C;
  s.I = next;
}

// With the capacitor out of the circuit the coil current free-wheels through the diode, and
// after the switch-off also through the snubber resistor.
//   before toff: dI/dt = (-Vd - I * R + emf) / L
//   after toff:  dI/dt = (-Vd - I * (R + Rsn) + emf) / L   (at t = toff dI/dt is kept)
// The switch then sees Vsw = Vc + Vd + I * Rsn + emf, with I before the update; the coil's
// own resistance lies outside the switch's loop and does not enter.
// The print run has one rule for the whole phase and no stop here:
//   dI/dt = (-Sgn(I) * Vd - I * R + emf) / L
template <bool kPrintRun>
inline void free_wheeling(RunState& s, const CircuitParameters& p, double dt, double L) {
  if constexpr (kPrintRun) {
    if (s.stopped) return;
    s.dIdt = (-sgn(s.I) * p.Vd - s.I * p.R + s.emf) / L;
    s.I = s.I + dt * s.dIdt;
    return;
  }
  if (s.I < 0) {
    s.I = 0;
    s.stopped = true;
  }
  if (s.stopped) return;
  if (s.t < s.toff) {
    s.dIdt = (-p.Vd - s.I * p.R + s.emf) / L;
  } else if (s.t > s.toff) {
    s.dIdt = (-p.Vd - s.I * (p.R + p.Rsn) + s.emf) / L;
  }
  const double Vsw = s.Vc + p.Vd + s.I * p.Rsn + s.emf;
  if (Vsw > s.peak_switch_voltage) s.peak_switch_voltage = Vsw;
  s.I = s.I + dt * s.dIdt;
}

// The half bridges with the capacitor phase over: the coil current flows back into the
// capacitor through two diodes.
//   dI/dt = (-Vc - 2 * Vd - I * (R + Resr) + emf) / L
//   print run: dI/dt = (-Vc - 2 * Vd - I * R + emf) / L
//   I' = I + dt * dI/dt, Vc' = Vc + dt * (I + I') / 2 / C
template <bool kPrintRun>
inline void energy_recovery(RunState& s, const CircuitParameters& p, double dt, double L) {
  if (s.I < 0) {
    s.I = 0;
    s.stopped = true;
    return;
  }
  if (s.stopped) return;
  if constexpr (kPrintRun) {
    s.dIdt = (-s.Vc - 2 * p.Vd - s.I * p.R + s.emf) / L;
  } else {
    s.dIdt = (-s.Vc - 2 * p.Vd - s.I * (p.R + p.Resr) + s.emf) / L;
  }
  const double next = s.I + dt * s.dIdt;
  s.Vc = s.Vc + dt * (s.I + next) / 2 / p.C;
  s.I = next;
}

// The heat of the elements this step's current passed, from the current the step left:
//   capacitor phase: switches D(|I|) * |I| dt, ESR I^2 Resr dt
//   free-wheeling:   diode Vd * |I| dt, after the switch-off also the snubber I^2 Rsn dt
//   recovery:        two diodes 2 Vd * |I| dt, ESR I^2 Resr dt
// The print run's free-wheeling passes no snubber and its recovery no ESR. With the coil's
// I^2 R dt these add up to what the bank gave, less the time step's energy error and what the
// coil still holds.
template <bool kPrintRun>
inline void element_heat(RunState& s, const CircuitParameters& p, const TopologyRow& row,
                         Phase phase, double dt) {
  const double I = std::fabs(s.I);
  const double I2dt = I * I * dt;
  switch (phase) {
    case Phase::capacitor:
      s.switch_heat += switch_drop(row.drop, I, p.S) * I * dt;
      s.esr_heat += I2dt * p.Resr;
      return;
    case Phase::free_wheeling:
      s.diode_heat += p.Vd * I * dt;
      if (!kPrintRun && s.t > s.toff) s.snubber_heat += I2dt * p.Rsn;
      return;
    case Phase::recovery:
      s.diode_heat += 2 * p.Vd * I * dt;
      if (!kPrintRun) s.esr_heat += I2dt * p.Resr;
      return;
  }
}

inline bool clamps(ClampRule rule, double t, double toff) {
  switch (rule) {
    case ClampRule::always:
      return true;
    case ClampRule::while_switch_on:
      return t < toff;
    case ClampRule::never:
      break;
  }
  return false;
}

}  // namespace circuit_detail

// The drive voltage, the circuit update and the reverse-current stop with the capacitor clamp
// of one step. `s.t` is already advanced to the end of the step.
template <int kCode, bool kPrintRun>
[[gnu::always_inline]] inline void circuit_update(RunState& s, const CircuitParameters& p,
                                                  double dt) {
  using namespace circuit_detail;
  constexpr const TopologyRow& row = kTopologyTable[kCode];
  const double L = s.inductance / 1000000;

  // u = Vc - D(I) - I * Resr
  s.u = s.Vc - switch_drop(row.drop, s.I, p.S) - s.I * p.Resr;

  const double Vc_at_start = s.Vc;
  const bool charged = kPrintRun || s.Vc > s.clamp;
  Phase phase = Phase::capacitor;
  if ((charged && s.t < s.toff) || row.after_off == AfterSwitchOff::capacitor_stays) {
    capacitor_phase(s, p, dt, L);
  } else if (row.after_off == AfterSwitchOff::free_wheeling) {
    phase = Phase::free_wheeling;
    free_wheeling<kPrintRun>(s, p, dt, L);
  } else {
    phase = Phase::recovery;
    energy_recovery<kPrintRun>(s, p, dt, L);
  }

  // Reverse-current stop and capacitor clamp -(k * S + Vd). Clamping discards this step's
  // change of Vc.
  if (clamps(row.clamp, s.t, s.toff)) {
    if (s.I < 0) {
      s.I = 0;
      s.stopped = true;
    }
    const bool follows_current = row.switch_is_resistance() && !s.stopped;
    const double k = follows_current ? s.I : 1;
    s.clamp = -(k * p.S + p.Vd);
    if (Vc_at_start < s.clamp) s.Vc = s.clamp;
  }

  element_heat<kPrintRun>(s, p, row, phase, dt);

  if constexpr (kPrintRun) {
    // loss += (I^2 * (R + Resr) + vdrop * |I|) * dt, vdrop the drops the step's current flowed
    // through (the free-wheeling current may reverse). The projectile's power leaves the
    // circuit through the EMF and is no conduction loss.
    const double I = std::fabs(s.I);
    const double vdrop = conduction_drop(phase, row.drop, I, p.S, p.Vd);
    s.conduction_loss += (s.I * s.I * (p.R + p.Resr) + vdrop * I) * dt;
  }
}

}  // namespace tarvik
