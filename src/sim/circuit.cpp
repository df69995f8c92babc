#include "sim/circuit.h"

#include <cmath>

namespace tarvik {
namespace {

double sgn(double x) {
  return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

// D(I): the switch drop inside the drive voltage.
double switch_drop(int code, double I, double S) {
  switch (code) {
    case 1:
    case 3:
      return S;
    case 2:
      return I * S;
    case 4:
      return 2 * I * S;
    case 5:
      return 2 * S;
    default:
      return 0;
  }
}

// The voltage across the conducting semiconductors in the print run's loss, by code.
double conduction_drop(int code, double I, bool stopped, double S, double Vd) {
  switch (code) {
    case 1:
    case 3:
      return stopped ? Vd : S;
    case 2:
      return stopped ? Vd : std::fabs(I) * S;
    case 4:
      return stopped ? 2 * Vd : 2 * std::fabs(I) * S;
    case 5:
      return stopped ? 2 * Vd : 2 * S;
    default:
      return 0;
  }
}

// Capacitor in the circuit:
//   dI/dt = (u - I * R + emf) / L
//   I' = I + dt * dI/dt, Vc' = Vc - dt * (I + I') / 2 / C
void capacitor_phase(RunState& s, const CircuitParameters& p, double dt, double L) {
  s.dIdt = (s.u - s.I * p.R + s.emf) / L;
  if (s.stopped) return;
  const double next = s.I + dt * s.dIdt;
  s.Vc = s.Vc - dt * (s.I + next) / 2 / p.C;
  s.I = next;
}

// Codes 2 and 3 with the capacitor out of the circuit: the coil current free-wheels through
// the diode, and after the switch-off also through the snubber resistor.
//   before toff: dI/dt = (-Vd - I * R + emf) / L
//   after toff:  dI/dt = (-Vd - I * (R + Rsn) + emf) / L   (at t = toff dI/dt is kept)
// The switch then sees Vsw = Vc + Vd + I * Rsn + emf, with I before the update; the coil's
// own resistance lies outside the switch's loop and does not enter.
// The print run has one rule for the whole phase and no stop here:
//   dI/dt = (-Sgn(I) * Vd - I * R + emf) / L
void free_wheeling(RunState& s, const CircuitParameters& p, double dt, double L) {
  if (p.print_run) {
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

// Codes 4 and 5 with the capacitor phase over: the coil current flows back into the capacitor
// through two diodes.
//   dI/dt = (-Vc - 2 * Vd - I * (R + Resr) + emf) / L
//   print run: dI/dt = (-Vc - 2 * Sgn(I) * S - I * R + emf) / L
//   I' = I + dt * dI/dt, Vc' = Vc + dt * (I + I') / 2 / C
void energy_recovery(RunState& s, const CircuitParameters& p, double dt, double L) {
  if (s.I < 0) {
    s.I = 0;
    s.stopped = true;
    return;
  }
  if (s.stopped) return;
  if (p.print_run) {
    s.dIdt = (-s.Vc - 2 * sgn(s.I) * p.S - s.I * p.R + s.emf) / L;
  } else {
    s.dIdt = (-s.Vc - 2 * p.Vd - s.I * (p.R + p.Resr) + s.emf) / L;
  }
  const double next = s.I + dt * s.dIdt;
  s.Vc = s.Vc + dt * (s.I + next) / 2 / p.C;
  s.I = next;
}

}  // namespace

int topology_code(int stored) {
  return stored >= 0 && stored <= 5 ? stored : 0;
}

void circuit_update(RunState& s, const CircuitParameters& p, double dt) {
  const int code = p.code;
  const double L = s.inductance / 1000000;

  // u = Vc - D(I) - I * Resr
  s.u = s.Vc - switch_drop(code, s.I, p.S) - s.I * p.Resr;

  const double Vc_at_start = s.Vc;
  const bool charged = p.print_run || s.Vc > s.clamp;
  if ((charged && s.t < s.toff) || code <= 1) {
    capacitor_phase(s, p, dt, L);
  } else if (code <= 3) {
    free_wheeling(s, p, dt, L);
  } else {
    energy_recovery(s, p, dt, L);
  }

  // Reverse-current stop and capacitor clamp -(k * S + Vd): while the switch conducts, and
  // for code 1 (which cannot be turned off) at all times. The half bridges clamp with one
  // switch and one diode drop, unlike their drive voltage. After toff the clamp of the codes
  // 2 to 5 keeps its last value.
  if ((code == 1 && s.t >= s.toff) || (code > 0 && s.t < s.toff)) {
    if (s.I < 0) {
      s.I = 0;
      s.stopped = true;
    }
    const bool follows_current = !p.print_run && (code == 2 || code == 4) && !s.stopped;
    const double k = follows_current ? s.I : 1;
    s.clamp = -(k * p.S + p.Vd);
    // Clamping discards this step's change of Vc.
    if (Vc_at_start < s.clamp) s.Vc = s.clamp;
  }

  if (p.print_run) {
    // loss += (I^2 * (R + Resr) + vdrop * I + 2 * emf * I) * dt
    const double vdrop = conduction_drop(code, s.I, s.stopped, p.S, p.Vd);
    s.conduction_loss += (s.I * s.I * (p.R + p.Resr) + vdrop * s.I + 2 * s.emf * s.I) * dt;
  }
}

}  // namespace tarvik
