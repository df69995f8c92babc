/*
 * Checks the texts that summary_texts builds from a run's summary and its store: the wording, the
 * units, the rounding, which lines appear and in what order. Two tests take the summary from a
 * real run; elsewhere it is filled by hand, so that each expected text follows from a few known
 * numbers. Lines are mostly looked up by kind, which leaves the order to the tests that index the
 * lists. Numbers are floored, start with a blank or a minus sign and drop the zero before the
 * point, as in "= .5 J".
 */
#include "sim/summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/number_text.h"
#include "default_store.h"
#include "recording_sink.h"
#include "sim/run_simulation.h"

namespace tarvik {
namespace {

// 300 V on 1000 uF through 0.5 Ohm and 100 uH, as the run leaves them.
Store texts_store() {
  // Topology keeps the store's own default, which shows no switch-off lines; the stopped run's
  // test relies on that when it counts four circuit lines.
  Store s;
  s.CapVoltage = 300;
  s.Capacity = 1000;
  s.Resistance = 0.5;
  s.Inductance = 100;
  s.OpenCoilInductance = 100;
  s.TimeOff = 10000;
  s.ProjMass = 0.006;
  return s;
}

// The peaks as they stand before the first step: the switch has seen the starting voltage, and the
// speed begins so low that any real speed exceeds it.
RunSummary start_summary(double V0) {
  RunSummary r;
  r.peak_switch_voltage = V0;
  r.peak_speed = -1e14;
  return r;
}

// Returns the first line of that kind or null. The pointer refers into the given vector, so the
// texts must outlive it; do not pass the lists of a temporary.
const SummaryLine* find(const std::vector<SummaryLine>& lines, SummaryLineKind kind) {
  for (const SummaryLine& line : lines) {
    if (line.kind == kind) return &line;
  }
  return nullptr;
}

std::string text_of(const SummaryTexts& t, SummaryLineKind kind) {
  const SummaryLine* line = find(t.circuit, kind);
  if (line == nullptr) line = find(t.projectile, kind);
  return line == nullptr ? std::string("<none>") : line->text;
}

TEST(SummaryTexts, HeaderListsTheCircuitWithItsUnits) {
  RunSummary r = start_summary(300);
  // Tells flooring from rounding: 1234.56 shows as 1234.5, not 1234.6.
  r.peak_current = 1234.56;
  const SummaryTexts t = summary_texts(r, texts_store());
  EXPECT_EQ(t.circuit.front().kind, SummaryLineKind::header);
  EXPECT_EQ(t.circuit.front().text,
            "V= 300 V   C= 1000 uF   R= 500 mOhm   L= 100 uH   Ip= 1234.5 A");
  // The text used for centring has the same values but no blank before the units, so the two
  // strings differ in length.
  EXPECT_EQ(t.header_for_centring, "V= 300V   C= 1000uF   R= 500mOhm   L= 100uH   Ip= 1234.5A");
}

// Where the field table gave the circuit its inductance, the header shows that one.
TEST(SummaryTexts, HeaderShowsTheFieldTablesInductanceWhereTheRunTookIt) {
  RunSummary r = start_summary(300);
  r.peak_current = 1234.56;
  // Replaces the store's 100 uH in the header, floored there to 92.345, while shown_inductance
  // returns it unfloored.
  r.field_inductance = 92.345678;
  const SummaryTexts t = summary_texts(r, texts_store());
  EXPECT_EQ(t.circuit.front().text,
            "V= 300 V   C= 1000 uF   R= 500 mOhm   L= 92.345 uH   Ip= 1234.5 A");
  EXPECT_EQ(shown_inductance(r, texts_store()), 92.345678);
}

struct UnitRow {
  double resistance;   // Ohm
  double inductance;   // uH
  // Starts with the number's own blank or minus sign, which is why the expected text below adds
  // none after "R=".
  const char* r_part;  // between "uF   R=" and "   L="
  const char* l_part;  // between "   L=" and "   Ip="
};

class HeaderUnits : public ::testing::TestWithParam<UnitRow> {};

TEST_P(HeaderUnits, ChoosesTheUnitByMagnitude) {
  const UnitRow row = GetParam();
  Store s = texts_store();
  s.Resistance = row.resistance;
  s.Inductance = row.inductance;
  const std::string header = summary_texts(start_summary(300), s).circuit.front().text;
  // The neighbouring labels are part of the search, so a stray digit or a leftover unit around
  // either value fails too.
  const std::string expected =
      std::string("uF   R=") + row.r_part + "   L=" + row.l_part + "   Ip= 0 A";
  EXPECT_NE(header.find(expected), std::string::npos) << header;
}

// The limits belong to the larger unit: 1 Ohm is not 1000 mOhm, and 1000 uH is 1 mH. The unit is
// chosen before flooring, so 0.999999 Ohm becomes 999.999 mOhm and shows as 999.9. Small units
// keep one decimal, the others up to three, as 12.3456 gives 12.345.
INSTANTIATE_TEST_SUITE_P(
    Table, HeaderUnits,
    ::testing::Values(UnitRow{0.5, 0.25, " 500 mOhm", " 250 nH"},
                      UnitRow{12.3456, 12.3456, " 12.345 Ohm", " 12.345 uH"},
                      UnitRow{2500, 2500, " 2.5 KOhm", " 2.5 mH"},
                      UnitRow{0.999999, 2500000, " 999.9 mOhm", " 2.5 H"},
                      UnitRow{1, 1, " 1 Ohm", " 1 uH"}, UnitRow{1000, 1000, " 1 KOhm", " 1 mH"},
                      // A megaohm coil has no unit: value and unit are both left out.
                      UnitRow{2000000, 1000000, "", " 1 H"},
                      UnitRow{-0.0123, 0.99999, "-12.3 mOhm", " 999.9 nH"}));

TEST(SummaryTexts, SwitchOffGroupOnlyForTheControlledSwitches) {
  for (int code = 0; code <= 5; ++code) {
    Store s = texts_store();
    s.Topology = code;
    // Serves two checks: it shows how a negative value is floored, and it is too small for the
    // recovery lines to appear.
    s.CurrentOff = -1.234;
    s.VoltageOff = 12.345;
    const SummaryTexts t = summary_texts(start_summary(300), s);
    const SummaryLine* time_off = find(t.circuit, SummaryLineKind::time_off);
    // Codes 0 and 1 have only the header and the two losses lines.
    if (code < 2) {
      EXPECT_EQ(t.circuit.size(), 3u) << code;
      EXPECT_EQ(time_off, nullptr);
      continue;
    }
    ASSERT_NE(time_off, nullptr);
    EXPECT_EQ(time_off->text, "Time off= 10000 us");
    // A negative value rounds away from zero.
    EXPECT_EQ(text_of(t, SummaryLineKind::current_off), "Current @ off=-1.24 A");
    EXPECT_EQ(text_of(t, SummaryLineKind::voltage_off), "Voltage @ off= 12.34 V");
    EXPECT_EQ(text_of(t, SummaryLineKind::peak_switch_voltage), "Peak Switch voltage= 300 V");
    // CurrentOff below 0.1 A: no recovery figures.
    EXPECT_EQ(find(t.circuit, SummaryLineKind::energy_recovery), nullptr);
    EXPECT_EQ(group_of(time_off->kind), TextGroup::switch_off);
  }
}

struct RecoveryRow {
  int code;
  double current_off;
  double last_drive_voltage;
  bool shown;
};

class EnergyRecovery : public ::testing::TestWithParam<RecoveryRow> {};

TEST_P(EnergyRecovery, ShowsTheReturnedShareOnlyWhenPlausible) {
  // 1 H and 1 A at switch-off: 0.5 J in the coil; the capacitor of 1 F starts the recovery
  // empty and ends at the drive voltage.
  const RecoveryRow row = GetParam();
  Store s = texts_store();
  s.Topology = row.code;
  s.Capacity = 1000000;
  s.Inductance = 1000000;
  s.CurrentOff = row.current_off;
  s.VoltageOff = 0;
  RunSummary r = start_summary(300);
  r.last_drive_voltage = row.last_drive_voltage;
  const SummaryTexts t = summary_texts(r, s);
  const SummaryLine* recovery = find(t.circuit, SummaryLineKind::energy_recovery);
  // Ends the test on a mismatch, so the line is not dereferenced when it is missing.
  ASSERT_EQ(recovery != nullptr, row.shown);
  if (!row.shown) return;
  // At 0.5 V the capacitor has gained 1 F * 0.25 / 2 = 0.125 J, floored to .12. The percentage
  // comes from the unfloored value: 0.125 / 0.5 is 25 %, where .12 would give 24 %.
  EXPECT_EQ(recovery->text, "Energy recovery= .12 J/ .5 J");
  EXPECT_EQ(text_of(t, SummaryLineKind::energy_percent), "Energy percent= 25 %");
  // Third from the end, as the conduction and element losses follow the recovery lines.
  EXPECT_EQ(t.circuit[t.circuit.size() - 3].kind, SummaryLineKind::energy_percent);
}

// Only codes 4 and 5 show a recovery. At 1.1 V the capacitor would hold 0.605 J, more than the
// coil's 0.5 J, and at 0 V it got nothing back.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyRecovery,
    ::testing::Values(RecoveryRow{4, 1, 0.5, true}, RecoveryRow{5, 1, 0.5, true},
                      RecoveryRow{3, 1, 0.5, false}, RecoveryRow{4, 0.1, 0.5, false},
                      // All of the coil's energy or more: implausible.
                      RecoveryRow{5, 1, 1.1, false}, RecoveryRow{5, 1, 0, false}));

TEST(SummaryTexts, ConductionLossesAreFlooredTwice) {
  Store s = texts_store();
  s.Capacity = 2000000;  // E = V^2 with C in uF over 2 * 1000000
  RunSummary r = start_summary(0);
  s.CapVoltage = 0;
  // E0 - Eend = 0 - (-0.011) ... as a loss of -0.011 J: R2 gives -0.02, R1 then -0.1.
  r.last_drive_voltage = std::sqrt(0.011);
  EXPECT_EQ(text_of(summary_texts(r, s), SummaryLineKind::conduction_losses),
            "Conduction Losses=-.1 J");
  s.CapVoltage = std::sqrt(1.2345);
  r.last_drive_voltage = 0;
  // 1.2345 J: R2 gives 1.23, R1 then 1.2.
  EXPECT_EQ(text_of(summary_texts(r, s), SummaryLineKind::conduction_losses),
            "Conduction Losses= 1.2 J");
}

TEST(SummaryTexts, ProjectileOffRunShowsTheStartValues) {
  // The default store has its projectile switched off, so the run leaves the projectile's figures
  // at their start values.
  Store s = testing::default_store();
  testing::RecordingSink sink;
  const RunSummary r = run_simulation(s, RunInputs{}, sink);
  const SummaryTexts t = summary_texts(r, s);
  EXPECT_EQ(text_of(t, SummaryLineKind::peak_force), "Peak force= 0 N");
  // The start value of -1e14 stays, since no step of a projectile ever replaced it.
  EXPECT_EQ(text_of(t, SummaryLineKind::peak_speed), "Peak speed=-100000000000000 m/s");
  EXPECT_EQ(text_of(t, SummaryLineKind::peak_inductance),
            "Peak inductance=" + number_item(floor_to(s.OpenCoilInductance, 100)) + "uH");
  EXPECT_EQ(text_of(t, SummaryLineKind::peak_inductance), "Peak inductance= 424.82 uH");
  EXPECT_EQ(text_of(t, SummaryLineKind::exit_kinetic_energy), "Exit kinetic energy= 0 Joules");
  EXPECT_EQ(text_of(t, SummaryLineKind::exit_speed), "Exit speed= 0 m/s");
  EXPECT_EQ(text_of(t, SummaryLineKind::efficiency), "Efficiency= 0 %");
  // With no kinetic energy the losses are the consumption, floored once more.
  const std::string consumption = text_of(t, SummaryLineKind::energy_consumption);
  const std::string prefix = "Energy consumption=";
  // Searching backwards from position 0 can match only at the start, so this tests that the text
  // begins with the prefix. It must hold before the number is cut out behind it.
  ASSERT_EQ(consumption.rfind(prefix, 0), 0u);
  const double consumed = leading_number(consumption.substr(prefix.size()));
  // Makes sure the comparison of the losses below is not merely 0 against 0.
  EXPECT_GT(consumed, 10);
  // Floored to a tenth here, from a consumption already floored for its own text.
  EXPECT_EQ(text_of(t, SummaryLineKind::conduction_losses),
            "Conduction Losses=" + number_item(floor_to(consumed, 10)) + "J");
  EXPECT_EQ(text_of(t, SummaryLineKind::projectile_data),
            "Projectile lenght= 30mm   Projectile diameter= 5.5mm    Projectile weight= 6g");
  EXPECT_EQ(text_of(t, SummaryLineKind::projectile_start),
            "Starting position=-30mm      Starting speed= 0m/s");
}

TEST(SummaryTexts, ProjectileGroupInDrawingOrder) {
  const SummaryTexts t = summary_texts(start_summary(300), texts_store());
  const std::vector<SummaryLineKind> order = {
      SummaryLineKind::peak_force,      SummaryLineKind::peak_speed,
      SummaryLineKind::peak_inductance, SummaryLineKind::exit_kinetic_energy,
      SummaryLineKind::exit_speed,      SummaryLineKind::energy_consumption,
      SummaryLineKind::efficiency,      SummaryLineKind::coil_temperature_rise,
      SummaryLineKind::projectile_data, SummaryLineKind::projectile_start};
  // The sizes must agree before the loop indexes both lists. A new projectile line needs its place
  // in the list above.
  ASSERT_EQ(t.projectile.size(), order.size());
  for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(t.projectile[k].kind, order[k]);
}

TEST(SummaryTexts, EfficiencyWithoutConsumedEnergyIsNotAvailable) {
  Store s = testing::default_store();
  // An empty bank has no energy to give, while the projectile starts out moving, so the efficiency
  // would divide by zero.
  s.CapVoltage = 0;
  s.NoProjectile = false;
  s.StartSpeed = 2;
  testing::RecordingSink sink;
  const RunSummary r = run_simulation(s, RunInputs{}, sink);
  const SummaryTexts t = summary_texts(r, s);
  EXPECT_EQ(text_of(t, SummaryLineKind::energy_consumption), "Energy consumption= 0 Joules");
  // The percent sign goes away with the value, unlike the units of the energy and the temperature,
  // which stay behind "n/a".
  EXPECT_EQ(text_of(t, SummaryLineKind::efficiency), "Efficiency= n/a");
}

TEST(SummaryTexts, AFigureBeyondTheRangeOfNumbersIsNotAvailable) {
  Store s = texts_store();
  // Squared in the energy this gives 1e400, beyond the largest double, yet the voltage itself is
  // still a number and the header shows it.
  s.CapVoltage = 1e200;
  const SummaryTexts t = summary_texts(start_summary(1e200), s);
  EXPECT_EQ(text_of(t, SummaryLineKind::energy_consumption), "Energy consumption= n/a Joules");
  EXPECT_EQ(text_of(t, SummaryLineKind::efficiency), "Efficiency= n/a");
  EXPECT_EQ(t.circuit.front().text.rfind("V= 1E+200 V   C=", 0), 0u);
}

TEST(SummaryTexts, PrintRunShowsItsLossAndNoPeakSwitchVoltage) {
  Store s = texts_store();
  // A code with switch-off lines, so the missing peak switch voltage is due to the print run
  // alone, as the voltage at switch-off still shows.
  s.Topology = 3;
  RunSummary r = start_summary(300);
  // A print run's losses come from this field and not from the bank's voltages: 3.14159 is floored
  // to 3.1.
  r.conduction_loss = 3.14159;
  const SummaryTexts t = summary_texts(r, s, true);
  EXPECT_EQ(find(t.circuit, SummaryLineKind::peak_switch_voltage), nullptr);
  EXPECT_NE(find(t.circuit, SummaryLineKind::voltage_off), nullptr);
  EXPECT_EQ(text_of(t, SummaryLineKind::conduction_losses), "Conduction Losses= 3.1 J");
}

TEST(SummaryTexts, StoppedRunAddsItsReasonAfterTheLosses) {
  RunSummary r = start_summary(300);
  r.stop_reason = "the projectile mass is zero";
  const SummaryTexts t = summary_texts(r, texts_store());
  ASSERT_EQ(t.circuit.size(), 4u);
  EXPECT_EQ(t.circuit[1].kind, SummaryLineKind::conduction_losses);
  EXPECT_EQ(t.circuit[2].kind, SummaryLineKind::element_losses);
  EXPECT_EQ(t.circuit[3].kind, SummaryLineKind::run_stopped);
  EXPECT_EQ(t.circuit[3].text, "Run stopped: the projectile mass is zero");
}

struct GroupRow {
  SummaryLineKind kind;
  const char* group;
};

class Groups : public ::testing::TestWithParam<GroupRow> {};

TEST_P(Groups, TagEachLineWithItsGraphGroup) {
  // Compares the characters; comparing the two pointers would say nothing about the names.
  EXPECT_STREQ(group_name(group_of(GetParam().kind)), GetParam().group);
}

// The coil's temperature rise is not listed, because its group is checked along with its text in
// CoilTemperature.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Groups,
    ::testing::Values(GroupRow{SummaryLineKind::header, "header"},
                      GroupRow{SummaryLineKind::time_off, "switch_off"},
                      GroupRow{SummaryLineKind::current_off, "switch_off"},
                      GroupRow{SummaryLineKind::voltage_off, "switch_off"},
                      GroupRow{SummaryLineKind::peak_switch_voltage, "switch_off"},
                      GroupRow{SummaryLineKind::energy_recovery, "switch_off"},
                      GroupRow{SummaryLineKind::energy_percent, "switch_off"},
                      GroupRow{SummaryLineKind::conduction_losses, "losses"},
                      GroupRow{SummaryLineKind::run_stopped, "losses"},
                      GroupRow{SummaryLineKind::peak_force, "projectile"},
                      GroupRow{SummaryLineKind::peak_speed, "projectile"},
                      GroupRow{SummaryLineKind::peak_inductance, "projectile"},
                      GroupRow{SummaryLineKind::exit_kinetic_energy, "projectile"},
                      GroupRow{SummaryLineKind::exit_speed, "projectile"},
                      GroupRow{SummaryLineKind::energy_consumption, "projectile"},
                      GroupRow{SummaryLineKind::efficiency, "projectile"},
                      GroupRow{SummaryLineKind::projectile_data, "projectile_data"},
                      GroupRow{SummaryLineKind::projectile_start, "projectile_data"}));

// The coil's temperature rise: the run's heat in the coil over the copper's heat capacity
// (385 J/(kg K)), floored to 0.01 K; without copper there is no rise to show, as for any
// value that is not available.
struct TemperatureRow {
  double heat;         // J
  double copper_mass;  // kg
  const char* expected;
};

class CoilTemperature : public ::testing::TestWithParam<TemperatureRow> {};

TEST_P(CoilTemperature, HeatOverTheCoppersHeatCapacity) {
  const TemperatureRow& row = GetParam();
  RunSummary r = start_summary(300);
  r.coil_heat = row.heat;
  Store s = texts_store();
  s.CopperWeight = row.copper_mass;
  const SummaryTexts t = summary_texts(r, s);
  EXPECT_EQ(text_of(t, SummaryLineKind::coil_temperature_rise), row.expected);
  EXPECT_EQ(group_of(SummaryLineKind::coil_temperature_rise), TextGroup::projectile);
}

// A mass of 0.125 kg takes 385 * 0.125 = 48.125 J per kelvin, so 60 J give 1.2467 K, shown as
// 1.24. With 0.5 kg, 1000 J / 192.5 is 5.1948, shown as 5.19. No heat in real copper is a rise of
// 0, but without copper even no heat has no answer.
INSTANTIATE_TEST_SUITE_P(
    Rows, CoilTemperature,
    ::testing::Values(TemperatureRow{48.125, 0.125, "Coil temperature rise= 1 K"},
                      TemperatureRow{60, 0.125, "Coil temperature rise= 1.24 K"},
                      TemperatureRow{1000, 0.5, "Coil temperature rise= 5.19 K"},
                      TemperatureRow{0, 0.125, "Coil temperature rise= 0 K"},
                      TemperatureRow{60, 0, "Coil temperature rise= n/a K"},
                      TemperatureRow{0, 0, "Coil temperature rise= n/a K"}));

}  // namespace
}  // namespace tarvik
