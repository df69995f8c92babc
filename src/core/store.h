#pragma once
// The shared parameter store: the one place through which the windows exchange data.
//
// Windows never hand values to each other in calls. Each window writes its fields here when
// its inputs change, and every simulation run reads what it needs at its start and leaves its
// switch-off data, cursor samples and simulated peak current here for the graph readouts.
// Plain data on purpose: fields are written and read directly, a field never written reads 0.
//
// Units (note the mix): inductance in uH, capacity in uF, times in us, lengths in m.

#include <array>

namespace tarvik {

inline constexpr int kCurvePoints = 39;
using CurveArray = std::array<double, kCurvePoints>;

struct Store {
  // Coil and capacitor, written by the coil calculation.
  double Turns = 0;
  double WindingLength = 0;  // m
  double InnerRadius = 0;    // m
  double OuterRadius = 0;    // m
  double TurnsPerLayer = 0;
  double CapVoltage = 0;          // V
  double Capacity = 0;            // uF
  double Resistance = 0;          // Ohm
  double Inductance = 0;          // uH
  double OpenCoilInductance = 0;  // uH
  double PeakCurrent = 0;         // A: the estimate, then the simulated peak of the last run
  double CopperWeight = 0;        // kg, the winding's copper

  // Measured values, written by the forcing dialog.
  double ForcedInductance = 0;  // uH
  double ForcedResistance = 0;  // Ohm

  // Circuit settings, written by the simulation window and the topology dialog.
  int Topology = 0;
  double Esr = 0;                // Ohm
  double SnubberResistance = 0;  // Ohm
  double SwitchDrop = 0;         // V, or Ohm for the MOSFET topologies 2 and 4
  double DiodeDrop = 0;          // V

  // Projectile settings, written by the projectile window.
  double ProjDiameter = 0;      // m
  double ProjLength = 0;        // m
  double ProjMass = 0;          // kg
  double StartPosition = 0;     // m
  double StartSpeed = 0;        // m/s
  double CrossPoint = 0;        // m
  double SatMagnetization = 0;  // T
  double InitialSusc = 0;
  double FziFactor = 0;
  double NormConstant = 0;
  double SpeedMax = 0;  // m/s
  double SpeedMin = 0;  // m/s
  double ForceMax = 0;  // N
  double ForceMin = 0;  // N

  // Custom B-H curve, written by the B-H curve editor: mu0 * H and B - mu0 * H, in T.
  CurveArray CurveH{};
  CurveArray CurveJ{};

  // Constants.
  double Pi = 0;
  double Mu0 = 0;  // H/m, computed once at start and never again

  // Run state, markers and samples, written by the engine and the cursor readout.
  double ProjPosition = 0;    // m
  double ProjSpeed = 0;       // m/s
  double TimeOff = 0;         // us
  double VoltageOff = 0;      // V
  double CurrentOff = 0;      // A
  double CursorTime = 0;      // us
  double CursorVoltage = 0;   // V
  double CursorCurrent = 0;   // A
  double CursorForce = 0;     // N
  double CursorSpeed = 0;     // m/s
  double CursorPosition = 0;  // m

  // Flags.
  bool GraphClosed = false;
  bool NoProjectile = false;
  bool ManualOff = false;

  bool operator==(const Store&) const = default;
};

}  // namespace tarvik
