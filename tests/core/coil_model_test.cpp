/*
 * Runs compute_coil on variations of one default coil and checks the three parts of its result.
 * The store holds unrounded numbers, the display holds the texts with their units, and the notes
 * hold a message with its colours. Most tests change a few inputs of the default coil and look at
 * what follows: unit switches, incomplete layers, forced values, negative estimates and inputs
 * that are refused. Callers have to look at valid first, since a refused coil brings a note that
 * names the reason.
 */
#include "core/coil_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/texts.h"

namespace tarvik {
namespace {

// The inputs use mixed units as typed: mm, um, cm and uF. The wire with its enamel is 0.7 + 2 *
// 0.025 = 0.75 mm wide, so 40 turns fit on 3 cm and 320 turns fill exactly 8 layers.
CoilInputs default_inputs() {
  CoilInputs in;
  in.turns = 320;
  in.wire_diameter_mm = 0.7;
  in.enamel_um = 25;
  in.support_diameter_mm = 8;
  in.winding_length_cm = 3;
  in.copper_density = 8920;
  in.conductivity = 5.8;
  in.voltage = 300;
  in.capacity_uf = 1000;
  return in;
}

TEST(CoilModel, DefaultCoilMatchesTheWorkedValues) {
  const CoilResult r = compute_coil(default_inputs());
  ASSERT_TRUE(r.valid);
  EXPECT_DOUBLE_EQ(r.store.TurnsPerLayer, 40);
  // The radii are in metres: 4 mm of support plus 8 layers of 0.75 mm make 10 mm.
  EXPECT_NEAR(r.store.OuterRadius, 0.010, 1e-12);
  EXPECT_NEAR(r.store.InnerRadius, 0.004, 1e-12);
  EXPECT_NEAR(r.store.Resistance, 0.65737, 1e-5);
  EXPECT_NEAR(r.store.Inductance, 424.824, 1e-3);
  EXPECT_DOUBLE_EQ(r.store.OpenCoilInductance, r.store.Inductance);
  EXPECT_NEAR(r.store.PeakCurrent, 248.21, 1e-2);

  const CoilDisplay& d = r.display;
  // Positive numbers carry a leading space where a negative one has its minus sign, and there is
  // no zero before the point.
  EXPECT_EQ(d.turns_per_layer, " 40");
  EXPECT_EQ(d.layers, " 8");
  EXPECT_EQ(d.external_diameter, " 20");
  EXPECT_EQ(d.wire_length, " 14.67");
  EXPECT_EQ(d.wire_length_unit, "m");
  EXPECT_EQ(d.average_radius, " .7");
  EXPECT_EQ(d.thickness, " .6");
  EXPECT_EQ(d.inductance, " 424.824");
  EXPECT_EQ(d.inductance_unit, "uH");
  // The stored 0.65737 Ohm is below 1 and so shown in mOhm; the digits are cut off, not rounded,
  // which gives 657.3.
  EXPECT_EQ(d.resistance, " 657.3");
  EXPECT_EQ(d.resistance_unit, "mOhm");
  EXPECT_EQ(d.copper_weight, " 50.3");
  EXPECT_EQ(d.copper_weight_unit, "g");
  EXPECT_EQ(d.peak_current, " 248.2");
  EXPECT_EQ(d.peak_field, " 3.327");
  // Half the inductance times the current squared: 0.5 * 424.8e-6 * 248.2 * 248.2 is about 13.08
  // J.
  EXPECT_EQ(d.field_energy, " 13.08");
  EXPECT_EQ(d.layer_completion, 100.0f);
  ASSERT_TRUE(r.notes.has_value());
  EXPECT_EQ(r.notes->text, texts::kNotesOk);
  EXPECT_EQ(r.notes->colour, colours::kDarkGreen);
  EXPECT_EQ(r.notes->inductance_colour, colours::kWindowText);
  EXPECT_DOUBLE_EQ(r.mirrored_inductance, 424.824);
  // Cut to three decimals, unlike the store's resistance of about 0.65737.
  EXPECT_DOUBLE_EQ(r.mirrored_resistance, 0.657);
}

// The store keeps the copper mass the weight field shows, unrounded and in kg, forced values
// or not: the wire's volume times the copper's density.
TEST(CoilModel, StoreKeepsTheCopperWeight) {
  // Forced inductance and resistance replace electrical values and must leave the mass of the wire
  // alone.
  for (const bool forced : {false, true}) {
    CoilInputs in = default_inputs();
    in.forced = forced;
    in.forced_inductance = 500;
    in.forced_resistance = 1;
    const CoilResult r = compute_coil(in);
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.display.copper_weight_unit, "g");
    // The shown weight has one decimal, with the rest cut off, so it may lie up to 0.1 g below the
    // stored mass.
    EXPECT_NEAR(r.store.CopperWeight * 1000, std::stod(r.display.copper_weight), 0.1);
    // the wire length shown in m, its cross-section and the density
    const double d = 0.7e-3;
    const double length = std::stod(r.display.wire_length);
    // 3.848e-7 square metres times 14.67 m times 8920 is about 0.0504 kg; the tolerance covers the
    // shortened length text.
    EXPECT_NEAR(r.store.CopperWeight, 3.1415926534 * d * d / 4 * length * 8920, 1e-4);
  }
}

TEST(CoilModel, IncompleteLayerWarnsInDarkRedAndShowsTheInductanceInRed) {
  CoilInputs in = default_inputs();
  // 330 turns are 8 full layers of 40 and 10 turns more, so the ninth layer is a quarter full.
  in.turns = 330;
  const CoilResult r = compute_coil(in);
  ASSERT_TRUE(r.valid);
  const CoilDisplay& d = r.display;
  EXPECT_EQ(d.layers, " 9");
  EXPECT_FLOAT_EQ(d.layer_completion, 25);
  // The last layer counts by its filled part: 20 mm plus a quarter of 1.5 mm is 20.375 mm, shown
  // as 20.4.
  EXPECT_EQ(d.external_diameter, " 20.4");
  EXPECT_EQ(d.wire_length, " 15.3");
  EXPECT_EQ(d.thickness, " .61");
  EXPECT_EQ(d.inductance, " 460.952");
  EXPECT_EQ(d.resistance, " 685.4");
  EXPECT_EQ(d.copper_weight, " 52.5");
  EXPECT_EQ(d.peak_current, " 238.1");
  EXPECT_EQ(d.peak_field, " 3.292");
  EXPECT_EQ(d.field_energy, " 13.07");
  ASSERT_TRUE(r.notes.has_value());
  EXPECT_EQ(r.notes->text, texts::kNotesLayerIncomplete);
  EXPECT_EQ(r.notes->colour, colours::kDarkRed);
  // The inductance field gets a colour of its own, apart from that of the message.
  EXPECT_EQ(r.notes->inductance_colour, colours::kRed);
}

TEST(CoilModel, ForcedValuesReplaceTheComputedOnesAndLeaveTheNotesToTheWindow) {
  CoilInputs in = default_inputs();
  // The layer is incomplete here too, yet no layer warning may come back, because the forced
  // values are in use.
  in.turns = 330;
  in.forced = true;
  in.forced_inductance = 123.4567;
  in.forced_resistance = 2.5;
  const CoilResult r = compute_coil(in);
  ASSERT_TRUE(r.valid);
  EXPECT_DOUBLE_EQ(r.store.Inductance, 123.4567);
  EXPECT_DOUBLE_EQ(r.store.Resistance, 2.5);
  EXPECT_FLOAT_EQ(r.display.layer_completion, 25);
  // Empty notes leave the choice to the caller, who can take the message from
  // forced_values_notes().
  EXPECT_FALSE(r.notes.has_value());
  EXPECT_EQ(r.display.inductance, " 123.456");
  EXPECT_EQ(r.display.resistance, " 2.5");
  EXPECT_EQ(r.display.resistance_unit, "Ohm");
  EXPECT_EQ(forced_values_notes().colour, colours::kBlue);
}

TEST(CoilModel, LongWireSwitchesToKilometres) {
  CoilInputs in = default_inputs();
  // The longer wire moves several fields to their next unit at once: the length to km, the weight
  // to kg and the inductance to H.
  in.turns = 5000;
  in.support_diameter_mm = 100;
  const CoilResult r = compute_coil(in);
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.display.wire_length, " 2.86");
  EXPECT_EQ(r.display.wire_length_unit, "km");
  EXPECT_EQ(r.display.copper_weight, " 9.8");
  EXPECT_EQ(r.display.copper_weight_unit, "kg");
  EXPECT_EQ(r.display.inductance, " 4.131");
  EXPECT_EQ(r.display.inductance_unit, "H");
  EXPECT_EQ(r.display.resistance, " 128.493");
  EXPECT_EQ(r.display.resistance_unit, "Ohm");
}

// Inductances are given in uH and resistances in Ohm, followed by the texts and units expected for
// them.
struct UnitCase {
  double inductance;
  double resistance;
  const char* inductance_text;
  const char* inductance_unit;
  const char* resistance_text;
  const char* resistance_unit;
};

class CoilUnits : public testing::TestWithParam<UnitCase> {};

// Forced values put the unit switches exactly at their edges.
TEST_P(CoilUnits, SwitchOnTheLessThanRule) {
  CoilInputs in = default_inputs();
  in.forced = true;
  in.forced_inductance = GetParam().inductance;
  in.forced_resistance = GetParam().resistance;
  const CoilResult r = compute_coil(in);
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.display.inductance, GetParam().inductance_text);
  EXPECT_EQ(r.display.inductance_unit, GetParam().inductance_unit);
  EXPECT_EQ(r.display.resistance, GetParam().resistance_text);
  EXPECT_EQ(r.display.resistance_unit, GetParam().resistance_unit);
}

// A value equal to the edge takes the larger unit: 1000 uH is shown as 1 mH, while 999.9999 stays
// in uH and is cut to 999.999 instead of being rounded up to 1000.
INSTANTIATE_TEST_SUITE_P(Edges, CoilUnits,
                         testing::Values(UnitCase{1, 1, " 1", "uH", " 1", "Ohm"},
                                         UnitCase{0.9999, 0.9999, " 999.9", "nH", " 999.9", "mOhm"},
                                         UnitCase{1000, 1000, " 1", "mH", " 1", "KOhm"},
                                         UnitCase{999.9999, 999.9999, " 999.999", "uH", " 999.999",
                                                  "Ohm"},
                                         UnitCase{1000000, 2500, " 1", "H", " 2.5", "KOhm"},
                                         UnitCase{999999, 0.001, " 999.999", "mH", " 1", "mOhm"}));

TEST(CoilModel, WeightSwitchesToKilogramsAtOneKilogram) {
  CoilInputs in = default_inputs();
  const CoilResult grams = compute_coil(in);
  // Copper mass grows linearly with the density: pick the density that makes it 1 kg.
  const double one_kg_density = in.copper_density / (std::floor(10000 * 0.0503733) / 10000);
  // Doubling the density gives about 2 kg, well past the switch, so the rounding in the line above
  // does not matter.
  in.copper_density = one_kg_density * 2;
  const CoilResult kilograms = compute_coil(in);
  EXPECT_EQ(grams.display.copper_weight_unit, "g");
  EXPECT_EQ(kilograms.display.copper_weight_unit, "kg");
}

TEST(CoilModel, FractionalTurnsAreUsedAsTyped) {
  CoilInputs in = default_inputs();
  in.turns = 320.5;
  const CoilResult r = compute_coil(in);
  ASSERT_TRUE(r.valid);
  EXPECT_DOUBLE_EQ(r.store.Turns, 320.5);
  EXPECT_EQ(r.display.layers, " 9");
  // Half a turn on a layer of 40 is 1.25 percent, and it already opens a ninth layer.
  EXPECT_NEAR(r.display.layer_completion, 1.25f, 1e-4f);
}

TEST(CoilModel, HighResistanceTurnsTheEstimateNegative) {
  CoilInputs in = default_inputs();
  in.forced = true;
  in.forced_inductance = 424.824;
  // 0.65179 is Z0, the root of 424.824 uH over 1000 uF. Forcing both values makes the ratio exact,
  // whatever the coil's own resistance is.
  in.forced_resistance = 0.65179 * 20;  // x = R / Z0 = 20, past the bracket's zero near 13.7
  const CoilResult r = compute_coil(in);
  ASSERT_TRUE(r.valid);
  EXPECT_LT(r.store.PeakCurrent, 0);
  EXPECT_EQ(r.display.peak_current.front(), '-');
  EXPECT_EQ(r.display.peak_field.front(), '-');
  // The energy depends on the square of the current and so keeps its positive sign.
  EXPECT_EQ(r.display.field_energy.front(), ' ');
}

struct InvalidCase {
  const char* name;
  double winding_length_cm;
  double wire_diameter_mm;
  double capacity_uf;
  double support_diameter_mm;
  double turns;
  const char* notes;
};

class InvalidCoil : public testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidCoil, ComesBackInvalidWithAWarning) {
  CoilInputs in = default_inputs();
  in.winding_length_cm = GetParam().winding_length_cm;
  in.wire_diameter_mm = GetParam().wire_diameter_mm;
  in.capacity_uf = GetParam().capacity_uf;
  in.support_diameter_mm = GetParam().support_diameter_mm;
  in.turns = GetParam().turns;
  const CoilResult r = compute_coil(in);
  // The result must be refused even though most inputs are still those of the default coil.
  EXPECT_FALSE(r.valid);
  // A refused coil still brings notes, as they are what tells the user the reason.
  ASSERT_TRUE(r.notes.has_value());
  EXPECT_EQ(r.notes->text, GetParam().notes);
  EXPECT_EQ(r.notes->colour, colours::kDarkRed);
}

// 0.05 cm is 0.5 mm, less than the 0.7 mm wire, so not one turn fits. The negative support
// diameter makes the computed inductance negative, and values of 1e308 leave the range of a double
// during the calculation.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidCoil,
    testing::Values(
        InvalidCase{"WindingShorterThanWire", 0.05, 0.7, 1000, 8, 320,
                    texts::kNotesWindingTooShort},
        InvalidCase{"NegativeWinding", -3, 0.7, 1000, 8, 320, texts::kNotesWindingTooShort},
        InvalidCase{"NegativeWire", 3, -0.7, 1000, 8, 320, texts::kNotesWireNotPositive},
        InvalidCase{"NegativeCapacity", 3, 0.7, -2, 8, 320, texts::kNotesCapacityNegative},
        InvalidCase{"NegativeInductance", 3, 0.7, 1000, -300, 320,
                    texts::kNotesInductanceNotPositive},
        InvalidCase{"HugeTurns", 3, 0.7, 1000, 8, 1e308, texts::kNotesOutOfRange},
        InvalidCase{"HugeSupport", 3, 0.7, 1000, 1e308, 320, texts::kNotesOutOfRange}),
    [](const testing::TestParamInfo<InvalidCase>& row) { return row.param.name; });

struct EstimateCase {
  const char* name;
  double conductivity;
  bool forced;
  // Without forced the resistance given here has no effect, which is why those rows hold 0.
  double forced_resistance;
  double turns;
  bool meaningless;
  // A null pointer means that no notes are expected.
  const char* notes;
};

class PeakEstimate : public testing::TestWithParam<EstimateCase> {};

TEST_P(PeakEstimate, WarnsWhenTheEstimatesTurnNegative) {
  const EstimateCase& c = GetParam();
  CoilInputs in = default_inputs();
  in.conductivity = c.conductivity;
  in.turns = c.turns;
  in.forced = c.forced;
  in.forced_inductance = 424.824;
  in.forced_resistance = c.forced_resistance;
  const CoilResult r = compute_coil(in);
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.meaningless, c.meaningless);
  // The flag has to agree with the sign of the stored current, so that the two cannot drift apart.
  EXPECT_EQ(r.meaningless, r.store.PeakCurrent < 0);
  // The test stops here on a mismatch, because the lines below read the notes.
  ASSERT_EQ(r.notes.has_value(), c.notes != nullptr);
  if (c.notes) {
    EXPECT_EQ(r.notes->text, c.notes);
  }
  if (c.meaningless) {
    EXPECT_EQ(r.notes->colour, colours::kDarkRed);
    EXPECT_EQ(r.display.peak_current.front(), '-');
  }
}

// A conductivity of 0.01 instead of 5.8 raises the resistance 580 times to about 381 Ohm, far past
// the zero near 13.7 * Z0. The negative estimate takes precedence over the warning about an
// incomplete layer and is reported for forced values as well. At 13 * Z0 the estimate is still
// positive, so the full coil is fine and the incomplete one with forced values has no notes.
INSTANTIATE_TEST_SUITE_P(
    Cases, PeakEstimate,
    testing::Values(
        EstimateCase{"DefaultCoil", 5.8, false, 0, 320, false, texts::kNotesOk},
        EstimateCase{"PoorConductor", 0.01, false, 0, 320, true, texts::kNotesMeaningless},
        EstimateCase{"PoorConductorIncompleteLayer", 0.01, false, 0, 330, true,
                     texts::kNotesMeaningless},
        EstimateCase{"ForcedHighResistance", 5.8, true, 0.65179 * 20, 320, true,
                     texts::kNotesMeaningless},
        // rejected: just below the bracket's zero the estimate is small but positive
        EstimateCase{"ForcedBelowTheZero", 5.8, true, 0.65179 * 13, 320, false, texts::kNotesOk},
        EstimateCase{"ForcedIncompleteLayer", 5.8, true, 0.65179 * 13, 330, false, nullptr}),
    [](const testing::TestParamInfo<EstimateCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tarvik
