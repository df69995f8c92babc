#pragma once
// The designer's captions and the units beside its fields, by field (N of TextN; 0 for the
// layer completion bar): its window shows them, and the command line's summary prints them.
// Where the calculation chooses a field's unit, this is the unit it shows before the first
// calculation.

#include <algorithm>
#include <iterator>

#include "session/forms.h"

namespace tarvik {

struct CoilCaption {
  int field;
  const char* caption;
  const char* unit;  // empty: none
};

inline constexpr int kLayerCompletionBar = 0;

inline constexpr CoilCaption kCoilCaptions[] = {
    {coil_field::kTurns, "Number of turns", ""},
    {coil_field::kWireDiameter, "Bare copper diameter", "mm"},
    {coil_field::kEnamel, "Enamel thickness", "um"},
    {coil_field::kSupportDiameter, "Support diameter", "mm"},
    {coil_field::kWindingLength, "Winding lenght", "cm"},
    {coil_field::kCopperDensity, "Copper density", "Kg/m^3"},
    {coil_field::kConductivity, "Copper conductivity", "x10^7 Siemens/m"},
    {coil_field::kTurnsPerLayer, "Turns per layer", ""},
    {coil_field::kLayers, "Layers", ""},
    {kLayerCompletionBar, "Layer completion", ""},
    {coil_field::kExternalDiameter, "External coil diameter", "mm"},
    {coil_field::kWireLength, "Wire lenght", "m"},
    {coil_field::kAverageRadius, "Average coil radius", "cm"},
    {coil_field::kThickness, "Coil thickness", "cm"},
    {coil_field::kResistance, "Coil resistance", "Ohm"},
    {coil_field::kInductance, "Open Coil inductance", "uH"},
    {coil_field::kCopperWeight, "Coil copper weight", "g"},
    {coil_field::kVoltage, "Initial capacitor voltage", "V"},
    {coil_field::kCapacity, "Capacitor bank capacity", "uF"},
    {coil_field::kBankEnergy, "Bank energy", "J"},
    {coil_field::kBankRating, "Voltage rating", "V"},
    {coil_field::kPeakCurrent, "Estimated Peak Current", "A"},
    {coil_field::kPeakField, "Estimated peak magnetic field", "Tesla"},
    {coil_field::kFieldEnergy, "Energy stored in magnetic field", "Joules"},
};

constexpr const CoilCaption& coil_caption(int field) {
  return *std::find_if(std::begin(kCoilCaptions), std::end(kCoilCaptions),
                       [field](const CoilCaption& row) { return row.field == field; });
}

}  // namespace tarvik
