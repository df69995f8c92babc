/*
 * Builds the lists of wire sizes on offer and works out the enamel on a chosen wire. The three
 * lists are filled on the first request, from a formula or from tables in micrometres, and later
 * requests get references to the same ones. The table of nominal diameters serves both the metric
 * list and the enamel lookup, and both rely on its rows rising. The texts for a wire halve the
 * build-up, since it covers both sides.
 */
#include "core/wire_sizes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "core/number_text.h"

namespace tarvik {
namespace {

// IEC 60317-0-1, table 1: for each nominal conductor diameter, per grade, the minimum increase
// of the diameter and the maximum overall diameter, all in um as the standard gives them to
// three decimals of a millimetre.
struct GradeLimits {
  int minimum_increase;
  int maximum_overall;
};
struct NominalDiameter {
  int diameter;
  // Indexed by the value of EnamelGrade, so the three entries must stay in the order grade1,
  // grade2, grade3.
  GradeLimits grades[3];
};

// clang-format off
constexpr NominalDiameter kNominalDiameters[] = {
    {71, {{7, 84}, {12, 91}, {18, 97}}},
    {80, {{8, 94}, {14, 101}, {20, 108}}},
    {90, {{8, 105}, {15, 113}, {22, 120}}},
    {100, {{8, 117}, {16, 125}, {23, 132}}},
    {112, {{9, 130}, {17, 139}, {26, 147}}},
    {125, {{10, 144}, {19, 154}, {28, 163}}},
    {140, {{11, 160}, {21, 171}, {30, 181}}},
    {160, {{12, 182}, {23, 194}, {33, 205}}},
    {180, {{13, 204}, {25, 217}, {36, 229}}},
    {200, {{14, 226}, {27, 239}, {39, 252}}},
    {224, {{15, 252}, {29, 266}, {43, 280}}},
    {250, {{17, 281}, {32, 297}, {48, 312}}},
    {280, {{18, 312}, {33, 329}, {50, 345}}},
    {315, {{19, 349}, {35, 367}, {53, 384}}},
    {355, {{20, 392}, {38, 411}, {57, 428}}},
    {400, {{21, 441}, {40, 459}, {60, 478}}},
    {450, {{22, 491}, {42, 513}, {64, 533}}},
    {500, {{24, 544}, {45, 566}, {67, 587}}},
    {560, {{25, 606}, {47, 630}, {71, 653}}},
    {630, {{27, 679}, {50, 704}, {75, 728}}},
    {710, {{28, 762}, {53, 789}, {80, 814}}},
    {750, {{30, 805}, {56, 834}, {85, 861}}},
    {800, {{30, 855}, {56, 884}, {85, 911}}},
    {850, {{32, 909}, {60, 939}, {90, 968}}},
    {900, {{32, 959}, {60, 989}, {90, 1018}}},
    {950, {{34, 1012}, {63, 1044}, {95, 1074}}},
    {1000, {{34, 1062}, {63, 1094}, {95, 1124}}},
    {1060, {{34, 1124}, {65, 1157}, {98, 1188}}},
    {1120, {{34, 1184}, {65, 1217}, {98, 1248}}},
    {1180, {{35, 1246}, {67, 1279}, {100, 1311}}},
    {1250, {{35, 1316}, {67, 1349}, {100, 1381}}},
    {1320, {{36, 1388}, {69, 1422}, {103, 1455}}},
    {1400, {{36, 1468}, {69, 1502}, {103, 1535}}},
    {1500, {{38, 1570}, {71, 1606}, {107, 1640}}},
    {1600, {{38, 1670}, {71, 1706}, {107, 1740}}},
    {1700, {{39, 1772}, {73, 1809}, {110, 1844}}},
    {1800, {{39, 1872}, {73, 1909}, {110, 1944}}},
    {1900, {{40, 1974}, {75, 2012}, {113, 2048}}},
    {2000, {{40, 2074}, {75, 2112}, {113, 2148}}},
    {2120, {{41, 2196}, {77, 2235}, {116, 2272}}},
    {2240, {{41, 2316}, {77, 2355}, {116, 2392}}},
    {2360, {{42, 2438}, {79, 2478}, {119, 2516}}},
    {2500, {{42, 2578}, {79, 2618}, {119, 2656}}},
};
// clang-format on

// BS 3737, SWG 13 to 44 in um: the thicker gauges lie beyond the enamel table.
constexpr int kFirstSwg = 13;
// One entry per gauge without gaps from kFirstSwg on: swg_sizes counts the gauge up as it walks,
// so an inserted or dropped entry would mislabel the ones after it.
constexpr int kSwgDiameters[] = {2337, 2032, 1829, 1626, 1422, 1219, 1016, 914, 813, 711, 610,
                                 559,  508,  457,  417,  376,  345,  315,  295, 274, 254, 234,
                                 213,  193,  173,  152,  132,  122,  112,  102, 91,  81};

// AWG 11 (2.305 mm) to 40 (0.080 mm), within the enamel table.
constexpr int kFirstAwg = 11;
constexpr int kLastAwg = 40;

double awg_diameter_mm(int gauge) {
  // 39 gauge steps change the diameter by a factor of 92; gauge 18 gives 0.127 * 92^(18 / 39),
  // about 1.024 mm.
  return 0.127 * std::pow(92.0, (36.0 - gauge) / 39.0);
}

std::string millimetres(double mm) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f mm", mm);
  return text;
}

std::string gauge_label(int gauge, double mm) {
  return std::to_string(gauge) + " (" + millimetres(mm) + ")";
}

std::vector<WireSize> awg_sizes() {
  std::vector<WireSize> sizes;
  for (int gauge = kFirstAwg; gauge <= kLastAwg; ++gauge) {
    const double mm = awg_diameter_mm(gauge);
    // The label is rounded to three decimals, while diameter_mm keeps the unrounded value that the
    // enamel lookup and the wire texts use.
    sizes.push_back({gauge_label(gauge, mm), mm});
  }
  return sizes;
}

std::vector<WireSize> swg_sizes() {
  std::vector<WireSize> sizes;
  int gauge = kFirstSwg;
  for (const int um : kSwgDiameters) {
    const double mm = um / 1000.0;
    sizes.push_back({gauge_label(gauge++, mm), mm});
  }
  return sizes;
}

std::vector<WireSize> metric_sizes() {
  std::vector<WireSize> sizes;
  // The table rises, so walking it backwards gives the thickest first, the order the other two
  // lists have by construction.
  for (auto row = std::rbegin(kNominalDiameters); row != std::rend(kNominalDiameters); ++row) {
    const double mm = row->diameter / 1000.0;
    sizes.push_back({millimetres(mm), mm});
  }
  return sizes;
}

// The shortest text of `value` rounded to `decimals`.
std::string rounded_text(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return shortest_text(std::round(value * scale) / scale);
}

}  // namespace

const std::vector<WireSize>& wire_sizes(WireGauge gauge) {
  static const std::vector<WireSize> awg = awg_sizes();
  static const std::vector<WireSize> swg = swg_sizes();
  static const std::vector<WireSize> metric = metric_sizes();
  switch (gauge) {
    case WireGauge::awg:
      return awg;
    case WireGauge::swg:
      return swg;
    case WireGauge::metric:
      break;
  }
  return metric;
}

// A diameter equal to a nominal one within half a micrometre is that one: the gauges' sizes
// are given to the micrometre.
double enamel_build_up_mm(double bare_diameter_mm, EnamelGrade grade) {
  const double um = bare_diameter_mm * 1000;
  // Takes the first row not more than 0.5 um below the wire: 500.3 um still gets the 500 row,
  // 1023.6 um goes up to 1060. The margin also absorbs rounding in the conversion to um.
  const auto row = std::find_if(std::begin(kNominalDiameters), std::end(kNominalDiameters),
                                [um](const NominalDiameter& n) { return n.diameter >= um - 0.5; });
  // Past the largest row find_if returns the end, which must not be read, so the last row stands
  // in.
  const NominalDiameter& nominal = row == std::end(kNominalDiameters) ? *std::prev(row) : *row;
  const GradeLimits& limits = nominal.grades[static_cast<int>(grade)];
  // Measured from the nominal diameter, not the wire's own. For 1060 and grade1 the increase lies
  // between 34 and 1124 - 1060 = 64 um, so the middle is 49 um, or 0.049 mm; the double keeps a
  // half micrometre that integer division would drop.
  const double maximum_increase = limits.maximum_overall - nominal.diameter;
  return (limits.minimum_increase + maximum_increase) / 2 / 1000;
}

WireTexts wire_texts(const WireSize& size, EnamelGrade grade) {
  const double enamel_um = enamel_build_up_mm(size.diameter_mm, grade) / 2 * 1000;
  return {rounded_text(size.diameter_mm, 4), rounded_text(enamel_um, 2)};
}

}  // namespace tarvik
