#pragma once
// The coil model: the designer window's nine inputs (plus the forcing flag and the two
// measured values) turned into the coil's geometry, resistance, inductance, copper mass, a
// first estimate of the discharge, and every text the designer window shows for them.
//
// Geometry: TurnsPerLayer = Int(Lw / (d + 2e)), n = N / TurnsPerLayer layers (a fraction),
// square layer stacking for the external diameter, Dext = Ds + 2n(d + 2e), and hexagonal
// pitch for the wire length, W = Pi * TurnsPerLayer * n * (Ds + d + 2e + Sqr(3)(d + 2e)(n+1)/2).
// Inductance: Wheeler's multilayer formula in inches, L = 0.8 a^2 N^2 / (6a + 9b + 10c) uH.
// Peak current estimate: V0 / (R + Z0) * (1 + 0.0833 x - 0.000833 x^3), x = R / Z0,
// Z0 = Sqr(L / C) with L in uH and C in uF.
//
// Estimates that turn negative (the bracket of the peak current for x above about 13.7) are
// shown as computed, with a warning in the notes instead of the layer notes.
//
// A coil that has no defined result (a winding shorter than one wire, a negative capacity,
// a non-positive wire diameter or inductance, or a value that overflows) comes back invalid
// with the warning to show; the caller then keeps its previous results.

#include <optional>
#include <string>

#include "core/colours.h"

namespace tarvik {

// The value of Pi written at every coil calculation; the start-up value is 3.14159265.
inline constexpr double kCalculationPi = 3.1415926534;

// The inputs as the fields' leading numbers, in the units typed.
struct CoilInputs {
  double turns = 0;
  double wire_diameter_mm = 0;
  double enamel_um = 0;
  double support_diameter_mm = 0;
  double winding_length_cm = 0;
  double copper_density = 0;     // Kg/m^3
  double conductivity = 0;       // x10^7 S/m
  double voltage = 0;            // V
  double capacity_uf = 0;        // uF
  bool forced = false;           // "Use measured open-coil inductance and resistance"
  double forced_inductance = 0;  // uH
  double forced_resistance = 0;  // Ohm
};

// A notes line with its colour and the colour it gives the inductance display.
struct CoilNotes {
  std::string text;
  Colour colour;
  Colour inductance_colour;
};

// Every value the calculation writes into the store, in store units.
struct CoilStoreValues {
  double Turns = 0;
  double WindingLength = 0;
  double CapVoltage = 0;
  double Capacity = 0;
  double TurnsPerLayer = 0;
  double OuterRadius = 0;
  double InnerRadius = 0;
  double Resistance = 0;
  double Inductance = 0;
  double OpenCoilInductance = 0;
  double PeakCurrent = 0;
  double CopperWeight = 0;  // kg
};

// The texts of the designer window's result fields and unit captions.
struct CoilDisplay {
  std::string turns_per_layer;     // Text8
  std::string layers;              // Text9
  std::string external_diameter;   // Text10, mm
  std::string wire_length;         // Text11
  std::string wire_length_unit;    // Label20
  std::string average_radius;      // Text12, cm
  std::string thickness;           // Text13, cm
  std::string resistance;          // Text19
  std::string resistance_unit;     // Label26
  std::string inductance;          // Text18
  std::string inductance_unit;     // Label27
  std::string copper_weight;       // Text17
  std::string copper_weight_unit;  // Label28
  std::string peak_current;        // Text16, A
  std::string peak_field;          // Text20, T
  std::string field_energy;        // Text21, J
  float layer_completion = 0;      // ProgressBar1, 0 to 100
};

struct CoilResult {
  bool valid = false;
  // The estimates are shown but mean nothing physically (a negative peak current or field,
  // as a very poor conductor gives); the notes then carry the warning that says so.
  bool meaningless = false;
  CoilStoreValues store;
  CoilDisplay display;
  // The layer-completion notes: set for whole layers, and for an incomplete layer when
  // forcing is off; empty when forcing is on and the layer is incomplete (the forced-values
  // note follows after the redraw). For an invalid coil: the warning that says what is wrong.
  std::optional<CoilNotes> notes;
  // The mirror into the forcing dialog: Int(1000 * value) / 1000 of inductance and resistance.
  double mirrored_inductance = 0;
  double mirrored_resistance = 0;
};

CoilResult compute_coil(const CoilInputs& in);

// The notes shown while measured values replace the computed ones.
CoilNotes forced_values_notes();

}  // namespace tarvik
