#pragma once
// Round enamelled copper winding wire: the bare diameters of the three ways a wire is sold
// (AWG, SWG and metric sizes) and the enamel each of the three grades of insulation adds, as
// the two texts of the coil designer's wire fields (bare diameter in mm, enamel thickness in
// um, the thickness being half the build-up of the diameter).
//
// - AWG: the American Wire Gauge's defining formula, d = 0.127 mm * 92^((36 - n) / 39).
// - SWG: the Imperial Standard Wire Gauge in millimetres as BS 3737 tabulates it.
// - Metric: the nominal conductor diameters of IEC 60317-0-1 (the R20 and R40 series).
// - Enamel: IEC 60317-0-1's limits for each nominal diameter and grade, the minimum
//   increase of the diameter due to the insulation and the maximum overall diameter. The
//   build-up taken is the middle of the two; a size between two nominal diameters takes the
//   limits of the next larger one, as the standard says for intermediate sizes.

#include <string>
#include <vector>

namespace tarvik {

enum class WireGauge { awg, swg, metric };
enum class EnamelGrade { grade1, grade2, grade3 };

struct WireSize {
  std::string label;  // as offered in the chooser: "18 (1.024 mm)", "0.710 mm"
  double diameter_mm;
};

// Every size of `gauge` whose enamel the grade table covers, thickest first.
const std::vector<WireSize>& wire_sizes(WireGauge gauge);

// The nominal increase of the diameter, in mm, that `grade` gives a wire of
// `bare_diameter_mm` (the largest nominal diameter's limits beyond the table).
double enamel_build_up_mm(double bare_diameter_mm, EnamelGrade grade);

struct WireTexts {
  std::string wire_diameter_mm;  // to 0.1 um
  std::string enamel_um;         // to 0.01 um
};
WireTexts wire_texts(const WireSize& size, EnamelGrade grade);

}  // namespace tarvik
