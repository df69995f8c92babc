/*
 * Lays out the designer form as printed lines, without calculating anything. Most units are fixed
 * text, while wire length, resistance, inductance and copper weight take the unit stored beside
 * them in the form, because the calculation can change it. The lines come in two blocks with an
 * optional note between them.
 */
#include "session/coil_report.h"

#include "core/number_text.h"
#include "core/texts.h"

namespace tarvik {
namespace {

constexpr const char* kRule = "---------------------------------------";

}  // namespace

// Copies the field texts unparsed, so an input typed as 1.50 prints that way, and results left
// from an earlier calculation print as they stand.
std::vector<std::string> coil_report_lines(const CoilForm& w) {
  using namespace coil_field;
  std::vector<std::string> lines = {
      kRule,
      "Coil calculations report",
      kRule,
      "",
      "------------Initial data---------------",
      "Number of turns: " + w.texts(kTurns),
      "Bare copper wire diameter:" + w.texts(kWireDiameter) + " mm",
      "Enamel thickness:" + w.texts(kEnamel) + " um",
      "Support diameter:" + w.texts(kSupportDiameter) + " mm",
      "Winding lenght:" + w.texts(kWindingLength) + " cm",
      "Copper density:" + w.texts(kCopperDensity) + " Kg/m^3",
      "Copper conductivity:" + w.texts(kConductivity) + "x10^7 Siemens/m",
      kRule,
      "",
      "------Dimensional and packing data-----",
      "Turns per layer:" + w.texts(kTurnsPerLayer),
      "Layers:" + w.texts(kLayers),
      "Least layer percent:" + single_number_item(w.layer_completion) + "%",
      "Coil external diameter:" + w.texts(kExternalDiameter) + " mm",
      "Wire lenght:" + w.texts(kWireLength) + " " + w.wire_length_unit,
      "Average coil radius:" + w.texts(kAverageRadius) + " cm",
      "Coil thickness:" + w.texts(kThickness) + " cm",
      kRule,
      "",
      "-------Mass and electrical data--------",
  };
  // The 25 lines above and the 12 below make 37; any text other than the Ok note adds one,
  // directly under the mass heading and before the resistance.
  if (w.notes != texts::kNotesOk) lines.push_back(w.notes);
  const std::vector<std::string> rest = {
      "Coil resistance:" + w.texts(kResistance) + " " + w.resistance_unit,
      "Open Coil inductance:" + w.texts(kInductance) + " " + w.inductance_unit,
      "Coil copper weight:" + w.texts(kCopperWeight) + " " + w.copper_weight_unit,
      kRule,
      "",
      "------------RCL Simulation------------",
      "Initial voltage:" + w.texts(kVoltage) + " V",
      "Capacitor bank:" + w.texts(kCapacity) + " uF",
      "Estimated peak current:" + w.texts(kPeakCurrent) + " A",
      "Estimated peak magnetic field:" + w.texts(kPeakField) + " Tesla",
      "Estimated peak magnetic field energy:" + w.texts(kFieldEnergy) + " J",
      kRule,
  };
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

}  // namespace tarvik
