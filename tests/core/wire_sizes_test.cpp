/*
 * Checks the wire lists and the enamel figures that go with them. size_labelled finds an entry of
 * a gauge's list by the start of its label; its diameter is held against known values, or the
 * entry goes with a grade to wire_texts. enamel_build_up_mm is tested from plain diameters:
 * against limits, for growth, and for the steps between nominal sizes. The last test joins the
 * two, expecting the enamel text to be half that build-up in micrometres.
 */
#include "core/wire_sizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/number_text.h"

namespace tarvik {
namespace {

// The result refers into the list from wire_sizes, so that list has to outlive the call. The first
// match wins, so the start must single out one size: "1" alone would fit both 11 and 18, hence "18
// (" with its bracket.
const WireSize& size_labelled(WireGauge gauge, const std::string& start) {
  const std::vector<WireSize>& sizes = wire_sizes(gauge);
  const auto found = std::find_if(sizes.begin(), sizes.end(), [&](const WireSize& size) {
    return size.label.starts_with(start);
  });
  // EXPECT rather than ASSERT, which returns without a value and so cannot stand in a function
  // that returns one. After a miss the first entry is returned, which needs a list that is not
  // empty.
  EXPECT_NE(found, sizes.end()) << start;
  return found == sizes.end() ? sizes.front() : *found;
}

struct KnownSize {
  WireGauge gauge;
  const char* label_start;
  double diameter_mm;
  // AWG gets a whole step of the last printed digit: wire_texts below writes 1.0237 for size 18,
  // against 1.0236 here. SWG gets half a step, and the metric sizes are exact but for rounding.
  double tolerance_mm;
};

class KnownSizes : public testing::TestWithParam<KnownSize> {};

TEST_P(KnownSizes, HaveTheirPublishedDiameter) {
  const KnownSize& known = GetParam();
  EXPECT_NEAR(size_labelled(known.gauge, known.label_start).diameter_mm, known.diameter_mm,
              known.tolerance_mm);
}

// Published values: AWG as tables print them to 0.1 um, SWG and metric to the micrometre.
INSTANTIATE_TEST_SUITE_P(Gauges, KnownSizes,
                         testing::Values(KnownSize{WireGauge::awg, "18 (", 1.0236, 1e-4},
                                         KnownSize{WireGauge::awg, "11 (", 2.3048, 1e-4},
                                         KnownSize{WireGauge::awg, "24 (", 0.5106, 1e-4},
                                         KnownSize{WireGauge::awg, "30 (", 0.2546, 1e-4},
                                         KnownSize{WireGauge::awg, "36 (", 0.1270, 1e-4},
                                         KnownSize{WireGauge::awg, "40 (", 0.0799, 1e-4},
                                         KnownSize{WireGauge::swg, "13 (", 2.337, 5e-4},
                                         KnownSize{WireGauge::swg, "20 (", 0.914, 5e-4},
                                         KnownSize{WireGauge::swg, "22 (", 0.711, 5e-4},
                                         KnownSize{WireGauge::swg, "30 (", 0.315, 5e-4},
                                         KnownSize{WireGauge::swg, "44 (", 0.081, 5e-4},
                                         KnownSize{WireGauge::metric, "0.710 mm", 0.71, 1e-12},
                                         KnownSize{WireGauge::metric, "1.000 mm", 1.0, 1e-12},
                                         KnownSize{WireGauge::metric, "2.500 mm", 2.5, 1e-12}));

TEST(WireSizes, RunThickestFirst) {
  for (const WireGauge gauge : {WireGauge::awg, WireGauge::swg, WireGauge::metric}) {
    const std::vector<WireSize>& sizes = wire_sizes(gauge);
    // An empty list would count as sorted and prove nothing.
    ASSERT_GT(sizes.size(), 25u);
    // With > as the order, equal neighbours pass; only a thicker size after a thinner one fails.
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
      return a.diameter_mm > b.diameter_mm;
    }));
  }
}

// IEC 60317-0-1's limits for these diameters and grades: the minimum increase and the
// maximum overall diameter, in mm.
struct GradeLimit {
  double diameter_mm;
  EnamelGrade grade;
  double minimum_increase;
  double maximum_overall;
};

class GradeLimits : public testing::TestWithParam<GradeLimit> {};

// Both limits bound the build-up: for 0.500 mm and grade 2 it must be at least 0.045 mm and at
// most 0.566 - 0.500 = 0.066 mm.
TEST_P(GradeLimits, TheBuildUpLiesWithinThem) {
  const GradeLimit& limit = GetParam();
  const double build_up = enamel_build_up_mm(limit.diameter_mm, limit.grade);
  EXPECT_GE(build_up, limit.minimum_increase);
  EXPECT_LE(limit.diameter_mm + build_up, limit.maximum_overall);
}

INSTANTIATE_TEST_SUITE_P(Standard, GradeLimits,
                         testing::Values(GradeLimit{0.100, EnamelGrade::grade1, 0.008, 0.117},
                                         GradeLimit{0.500, EnamelGrade::grade2, 0.045, 0.566},
                                         GradeLimit{1.000, EnamelGrade::grade1, 0.034, 1.062},
                                         GradeLimit{1.000, EnamelGrade::grade3, 0.095, 1.124},
                                         GradeLimit{0.914, EnamelGrade::grade2, 0.063, 1.008},
                                         GradeLimit{1.016, EnamelGrade::grade3, 0.098, 1.144},
                                         GradeLimit{2.500, EnamelGrade::grade2, 0.079, 2.618}));

TEST(EnamelBuildUp, GrowsWithTheGradeAndTheDiameter) {
  for (const double mm : {0.08, 0.3, 0.71, 1.25, 2.5}) {
    EXPECT_LT(enamel_build_up_mm(mm, EnamelGrade::grade1),
              enamel_build_up_mm(mm, EnamelGrade::grade2));
    EXPECT_LT(enamel_build_up_mm(mm, EnamelGrade::grade2),
              enamel_build_up_mm(mm, EnamelGrade::grade3));
  }
  // Two diameters far apart, since the build-up rises in steps: 0.711 and 0.75 mm share one value.
  EXPECT_LT(enamel_build_up_mm(0.1, EnamelGrade::grade2),
            enamel_build_up_mm(1.0, EnamelGrade::grade2));
}

// A size between two nominal diameters takes the next larger one's limits; one beyond the
// table the largest's.
TEST(EnamelBuildUp, AnIntermediateSizeTakesTheNextLargerNominalDiameter) {
  for (const EnamelGrade grade : {EnamelGrade::grade1, EnamelGrade::grade3}) {
    EXPECT_EQ(enamel_build_up_mm(0.711, grade), enamel_build_up_mm(0.75, grade));
    EXPECT_EQ(enamel_build_up_mm(0.71, grade), enamel_build_up_mm(0.7, grade));
    EXPECT_EQ(enamel_build_up_mm(3.0, grade), enamel_build_up_mm(2.5, grade));
  }
  // Shows that there is a step between the two: a build-up constant over this range would satisfy
  // the first two equalities as well.
  EXPECT_NE(enamel_build_up_mm(0.71, EnamelGrade::grade1),
            enamel_build_up_mm(0.75, EnamelGrade::grade1));
}

TEST(WireTexts, GiveTheBareDiameterAndHalfTheBuildUp) {
  const WireSize& awg18 = size_labelled(WireGauge::awg, "18 (");
  for (const EnamelGrade grade : {EnamelGrade::grade1, EnamelGrade::grade2, EnamelGrade::grade3}) {
    const WireTexts texts = wire_texts(awg18, grade);
    EXPECT_EQ(texts.wire_diameter_mm, "1.0237");
    // The build-up is on the diameter in mm, so half of it in um is the value times 1000 / 2 =
    // 500: 0.045 mm gives 22.5. The tolerance leaves room for a text rounded to two decimals.
    EXPECT_NEAR(leading_number(texts.enamel_um), enamel_build_up_mm(awg18.diameter_mm, grade) * 500,
                0.005);
  }
  EXPECT_EQ(wire_texts(size_labelled(WireGauge::swg, "20 ("), EnamelGrade::grade1).wire_diameter_mm,
            "0.914");
  EXPECT_EQ(
      wire_texts(size_labelled(WireGauge::metric, "0.710"), EnamelGrade::grade2).wire_diameter_mm,
      "0.71");
}

}  // namespace
}  // namespace tarvik
