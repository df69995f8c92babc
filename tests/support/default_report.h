/*
 * Supplies the expected report as fixed text, one string per printed line, with nothing calculated
 * here. A change to the default coil's inputs, to rounding or to wording therefore has to be
 * carried into these strings by hand. Blank lines and rules are entries too, so they count in a
 * line-by-line comparison.
 */
#pragma once
// The coil calculations report of the default coil, line by line, as every printer of the
// program receives it.

#include <string>
#include <vector>

namespace tarvik::fixtures {

inline const std::string kRule = "---------------------------------------";

// Each call builds a new vector, so a caller may alter its copy. The figures hang together: 0.7 mm
// wire plus 25 um enamel on both sides is 0.75 mm, so 30 mm holds 40 turns, and 320 turns make 8
// layers.
inline std::vector<std::string> default_report() {
  return {kRule,
          "Coil calculations report",
          kRule,
          "",
          "------------Initial data---------------",
          "Number of turns: 320",
          "Bare copper wire diameter:0.7 mm",
          "Enamel thickness:25 um",
          "Support diameter:8 mm",
          "Winding lenght:3 cm",
          "Copper density:8920 Kg/m^3",
          "Copper conductivity:5.8x10^7 Siemens/m",
          kRule,
          "",
          "------Dimensional and packing data-----",
          "Turns per layer: 40",
          "Layers: 8",
          "Least layer percent: 100 %",
          "Coil external diameter: 20 mm",
          "Wire lenght: 14.67 m",
          "Average coil radius: .7 cm",
          "Coil thickness: .6 cm",
          kRule,
          "",
          "-------Mass and electrical data--------",
          "Coil resistance: 657.3 mOhm",
          "Open Coil inductance: 424.824 uH",
          "Coil copper weight: 50.3 g",
          kRule,
          "",
          "------------RCL Simulation------------",
          "Initial voltage:300 V",
          "Capacitor bank:1000 uF",
          "Estimated peak current: 248.2 A",
          "Estimated peak magnetic field: 3.327 Tesla",
          "Estimated peak magnetic field energy: 13.08 J",
          kRule};
}

}  // namespace tarvik::fixtures
