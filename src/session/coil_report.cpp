#include "session/coil_report.h"

#include "core/number_text.h"
#include "core/texts.h"

namespace tarvik {
namespace {

constexpr const char* kRule = "---------------------------------------";

}  // namespace

std::vector<std::string> coil_report_lines(const CoilForm& w) {
  std::vector<std::string> lines = {
      kRule,
      "Coil calculations report",
      kRule,
      "",
      "------------Initial data---------------",
      "Number of turns: " + w.texts(1),
      "Bare copper wire diameter:" + w.texts(2) + " mm",
      "Enamel thickness:" + w.texts(3) + " um",
      "Support diameter:" + w.texts(4) + " mm",
      "Winding lenght:" + w.texts(5) + " cm",
      "Copper density:" + w.texts(6) + " Kg/m^3",
      "Copper conductivity:" + w.texts(7) + "x10^7 Siemens/m",
      kRule,
      "",
      "------Dimensional and packing data-----",
      "Turns per layer:" + w.texts(8),
      "Layers:" + w.texts(9),
      "Least layer percent:" + single_number_item(w.layer_completion) + "%",
      "Coil external diameter:" + w.texts(10) + " mm",
      "Wire lenght:" + w.texts(11) + " " + w.wire_length_unit,
      "Average coil radius:" + w.texts(12) + " cm",
      "Coil thickness:" + w.texts(13) + " cm",
      kRule,
      "",
      "-------Mass and electrical data--------",
  };
  if (w.notes != texts::kNotesOk) lines.push_back(w.notes);
  const std::vector<std::string> rest = {
      "Coil resistance:" + w.texts(19) + " " + w.resistance_unit,
      "Open Coil inductance:" + w.texts(18) + " " + w.inductance_unit,
      "Coil copper weight:" + w.texts(17) + " " + w.copper_weight_unit,
      kRule,
      "",
      "------------RCL Simulation------------",
      "Initial voltage:" + w.texts(14) + " V",
      "Capacitor bank:" + w.texts(15) + " uF",
      "Estimated peak current:" + w.texts(16) + " A",
      "Estimated peak magnetic field:" + w.texts(20) + " Tesla",
      "Estimated peak magnetic field energy:" + w.texts(21) + " J",
      kRule,
  };
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

}  // namespace tarvik
