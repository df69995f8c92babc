// The print run: the same integrator with the print rules, checked against the screen run
// on small circuits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "circuit_store.h"
#include "core/number_text.h"
#include "default_store.h"
#include "sim/run_simulation.h"
#include "sim/summary.h"
#include "small_circuit.h"

namespace tarvik {
namespace {

using testing::RecordingSink;

using testing::first_after;
using testing::kL;
using testing::RunRecord;
using testing::small_circuit;

RunRecord run(Store s, RunVariant variant, const char* timescale = "3000") {
  return testing::run(s, timescale, variant);
}

int count_negative(const std::vector<RunSample>& x) {
  return static_cast<int>(
      std::count_if(x.begin(), x.end(), [](const RunSample& v) { return v.current < 0; }));
}

class BothPrintRuns : public ::testing::TestWithParam<RunVariant> {};

INSTANTIATE_TEST_SUITE_P(Variants, BothPrintRuns,
                         ::testing::Values(RunVariant::print_circuit,
                                           RunVariant::print_projectile));

TEST_P(BothPrintRuns, FormNoPeakSwitchVoltage) {
  Store s = small_circuit(3, 0.5, 1, 0.8);
  s.SnubberResistance = 20;
  s.TimeOff = 100.5;
  EXPECT_GT(run(s, RunVariant::screen, "1000").summary.peak_switch_voltage, 100);
  EXPECT_EQ(run(s, GetParam(), "1000").summary.peak_switch_voltage, 100);
}

TEST_P(BothPrintRuns, KeepTheCapacitorInTheCircuitUntilTheSwitchOff) {
  // On screen the capacitor leaves the circuit at its clamp level and the voltage stays
  // there; the print run keeps discharging it, and the clamp lifts it back each time.
  const Store s = small_circuit(3, 1, 1, 1);
  const double clamp = -2;
  for (const RunVariant variant : {RunVariant::screen, GetParam()}) {
    const RunRecord r = run(s, variant, "10000");
    const auto held = std::find_if(r.samples.begin(), r.samples.end(),
                                   [&](const RunSample& x) { return x.voltage == clamp; });
    ASSERT_NE(held, r.samples.end());
    const long below =
        std::count_if(held, r.samples.end(), [&](const RunSample& x) { return x.voltage < clamp; });
    if (variant == RunVariant::screen) {
      EXPECT_EQ(below, 0);
    } else {
      EXPECT_GT(below, 10);
    }
    EXPECT_EQ(r.samples.back().current, 0);
  }
}

TEST_P(BothPrintRuns, FreeWheelWithoutSnubberAndWithoutAStop) {
  const double Vd = 1;
  Store s = small_circuit(3, 0, 1, Vd);
  s.SnubberResistance = 20;
  s.TimeOff = 100.5;
  const RunRecord screen = run(s, RunVariant::screen, "15000");
  const RunRecord print = run(s, GetParam(), "15000");
  const size_t k1 = first_after(print.samples, 100.5);
  // With R = 0 only the diode drop acts on the current: a straight line of slope -Vd / L.
  for (size_t k = k1; k < k1 + 20; ++k) {
    EXPECT_NEAR(print.samples[k].current - print.samples[k - 1].current, -1e-6 * Vd / kL, 1e-9);
  }
  EXPECT_LT(screen.samples[k1 + 19].current, print.samples[k1 + 19].current);
  // No stop: the current swings about zero against the diode drop.
  EXPECT_LE(count_negative(screen.samples), 1);
  EXPECT_GT(count_negative(print.samples), 10);
}

struct DropsRow {
  RunVariant variant;
  int code;
  double S;   // V, or Ohm for codes 2 and 4
  double Vd;  // V
};

std::vector<DropsRow> drops_rows(std::initializer_list<int> codes) {
  std::vector<DropsRow> rows;
  for (const RunVariant variant : {RunVariant::print_circuit, RunVariant::print_projectile}) {
    for (const int code : codes) {
      const bool resistance = code == 2 || code == 4;
      rows.push_back({variant, code, resistance ? 0.05 : 1.4, 0.8});
      rows.push_back({variant, code, resistance ? 0.01 : 1.0, resistance ? 20.0 : 1.0});
    }
  }
  return rows;
}

class PrintRecovery : public ::testing::TestWithParam<DropsRow> {};

TEST_P(PrintRecovery, FlowsBackThroughTheTwoDiodesAsOnScreen) {
  // Without ESR the print run's half-bridge recovery is the screen's, step for step, when it
  // takes the whole capacitor voltage: the current flows back through the two diodes.
  const DropsRow row = GetParam();
  Store s = small_circuit(row.code, 0.1, row.S, row.Vd);
  s.TimeOff = 300.5;
  const RunRecord screen = run(s, RunVariant::screen);
  const RunRecord print = run(s, row.variant);
  ASSERT_EQ(screen.samples.size(), print.samples.size());
  ASSERT_GT(screen.samples[first_after(screen.samples, 300.5)].current, 5);
  for (size_t k = 0; k < screen.samples.size(); ++k) {
    ASSERT_EQ(print.samples[k].current, screen.samples[k].current) << k;
    ASSERT_EQ(print.samples[k].voltage, screen.samples[k].voltage) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(HalfBridges, PrintRecovery, ::testing::ValuesIn(drops_rows({4, 5})));

class PrintClamp : public ::testing::TestWithParam<DropsRow> {};

// The clamp of the screen run: one switch and one diode drop, the switch's drop being I * S
// where S is an on-resistance.
TEST_P(PrintClamp, RaisesTheCapacitorToOneSwitchAndOneDiodeDrop) {
  const DropsRow row = GetParam();
  const RunRecord r = run(small_circuit(row.code, 0.1, row.S, row.Vd), row.variant, "10000");
  const bool resistance = row.code == 2 || row.code == 4;
  int raised = 0;
  for (size_t k = 1; k < r.samples.size(); ++k) {
    const double I = r.samples[k].current;
    const double clamp = -((resistance ? I : 1) * row.S + row.Vd);
    if (r.samples[k - 1].voltage < clamp && I > 0) {
      EXPECT_EQ(r.samples[k].voltage, clamp) << k;
      ++raised;
    }
  }
  EXPECT_GT(raised, 10);
}

INSTANTIATE_TEST_SUITE_P(Codes, PrintClamp, ::testing::ValuesIn(drops_rows({1, 2, 3, 4, 5})));

TEST_P(BothPrintRuns, ZeroFziFactorKeepsTheEmptyCoilInductance) {
  Store s = testing::default_store();
  s.NoProjectile = false;
  s.FziFactor = 0;
  const RunRecord kept = run(s, GetParam(), "5000");
  EXPECT_TRUE(kept.summary.stop_reason.empty());
  EXPECT_EQ(kept.summary.steps, 5000);
  EXPECT_EQ(kept.summary.peak_inductance, s.OpenCoilInductance);
  s.FziFactor = 0.5;
  EXPECT_GT(run(s, GetParam(), "5000").summary.peak_inductance, s.OpenCoilInductance);
}

class PrintInductance : public ::testing::TestWithParam<MagnetizationModel> {};

// The default design's page of the damped discharge, whose ringing current passes through
// zero: the inductance from the field at the projectile's centre stays finite for every model.
TEST_P(PrintInductance, StaysFiniteAsTheCurrentDiesAway) {
  Store s = testing::default_store();
  s.NoProjectile = false;
  RunInputs in;
  in.model = GetParam();
  in.variant = RunVariant::print_projectile;
  RecordingSink sink;
  const RunSummary summary = run_simulation(s, in, sink);
  EXPECT_TRUE(summary.stop_reason.empty()) << summary.stop_reason;
  EXPECT_EQ(summary.steps, 5000);
  EXPECT_GT(summary.peak_inductance, s.OpenCoilInductance);
  // What an initial susceptibility of 6000 can add; the custom curve gave 3.7e163 uH unlimited.
  EXPECT_LT(summary.peak_inductance, 30000);
}

INSTANTIATE_TEST_SUITE_P(Models, PrintInductance,
                         ::testing::Values(MagnetizationModel::polynomial,
                                           MagnetizationModel::hyperbolic_tangent,
                                           MagnetizationModel::custom_curve));

TEST(PrintRun, ScreenRunIgnoresTheFziFactor) {
  Store s = testing::default_store();
  s.NoProjectile = false;
  s.FziFactor = 0;
  const RunRecord a = run(s, RunVariant::screen, "2000");
  s.FziFactor = 0.5;
  const RunRecord b = run(s, RunVariant::screen, "2000");
  for (size_t k = 0; k < a.samples.size(); ++k) {
    ASSERT_EQ(a.samples[k].current, b.samples[k].current);
    ASSERT_EQ(a.samples[k].speed, b.samples[k].speed);
  }
}

TEST_P(BothPrintRuns, ConductionLossOfTheDampedCircuitIsItsEnergyBalance) {
  Store s = small_circuit(0, 0.3, 0, 0);
  s.Esr = 0.2;
  RunInputs in;
  in.timestep_text = "0.1";
  in.timescale_text = "3000";
  in.variant = GetParam();
  RecordingSink sink;
  const RunSummary summary = run_simulation(s, in, sink);
  const RunSample& end = sink.samples.back();
  const double C = 1e-4;
  const double spent =
      C * 100 * 100 / 2 - C * end.voltage * end.voltage / 2 - kL * end.current * end.current / 2;
  EXPECT_NEAR(summary.conduction_loss, spent, 0.005 * spent);
  EXPECT_EQ(run(s, RunVariant::screen, "3000").summary.conduction_loss, 0);
}

// The mechanical power reaches the capacitor's balance through the EMF, not the loss: with the
// projectile on, the page's losses are the resistive ones alone.
TEST_P(BothPrintRuns, ConductionLossLeavesTheProjectilesEnergyOut) {
  Store s = testing::default_store();
  s.NoProjectile = false;
  RunInputs in;
  in.variant = GetParam();
  RecordingSink sink;
  const RunSummary summary = run_simulation(s, in, sink);
  ASSERT_GT(s.ProjMass * s.ProjSpeed * s.ProjSpeed / 2, 1);
  double resistive = 0;
  for (const RunSample& x : sink.samples) resistive += x.current * x.current * s.Resistance * 1e-6;
  EXPECT_NEAR(summary.conduction_loss, resistive, 1e-9 * resistive);
  // 43.5 J with twice the exit energy of 1.28 J taken off.
  const SummaryTexts texts = summary_texts(summary, s, true);
  const auto losses = std::find_if(texts.circuit.begin(), texts.circuit.end(), [](const auto& l) {
    return l.kind == SummaryLineKind::conduction_losses;
  });
  ASSERT_NE(losses, texts.circuit.end());
  EXPECT_EQ(losses->text, "Conduction Losses= 46.1 J");
}

struct LossRow {
  int code;
  double S;
  // The drop across the switches while the capacitor is in the circuit, for the current I.
  double (*drop)(double I, double S);
  // The diodes the current flows through once the switch is off; 0 where the capacitor stays
  // in the circuit.
  int diodes_after_off;
};

class PrintConductionLoss : public ::testing::TestWithParam<LossRow> {};

TEST_P(PrintConductionLoss, ChargesEachPhasesCurrentWithTheDropsItFlowsThrough) {
  const LossRow row = GetParam();
  const double R = 0.3, Resr = 0.1, Vd = 0.7;
  Store s = small_circuit(row.code, R, row.S, Vd);
  s.Esr = Resr;
  s.TimeOff = 400.5;
  const double toff = 400.5 / 1000000;
  const RunRecord r = run(s, RunVariant::print_circuit, "3000");
  double expected = 0;
  double diodes = 0;
  for (const RunSample& x : r.samples) {
    // A stopped circuit carries no current, so its drops add nothing.
    const double I = std::fabs(x.current);
    double drops = row.drop(I, row.S) * I;
    if (x.time >= toff && row.diodes_after_off > 0) {
      drops = row.diodes_after_off * Vd * I;
      diodes += drops * 1e-6;
    }
    expected += (x.current * x.current * (R + Resr) + drops) * 1e-6;
  }
  ASSERT_GT(expected, 0.1);
  if (row.diodes_after_off > 0) {
    ASSERT_GT(diodes, 0.001);
  }
  EXPECT_NEAR(r.summary.conduction_loss, expected, 1e-9 * expected);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PrintConductionLoss,
    ::testing::Values(LossRow{1, 1.2, [](double, double S) { return S; }, 0},
                      LossRow{2, 0.05, [](double I, double S) { return I * S; }, 1},
                      LossRow{3, 1.2, [](double, double S) { return S; }, 1},
                      LossRow{4, 0.05, [](double I, double S) { return 2 * I * S; }, 2},
                      LossRow{5, 1.2, [](double, double S) { return 2 * S; }, 2}));

TEST(PrintRun, SummaryShowsTheAccumulatedLossAndNoPeakSwitchVoltage) {
  Store s = small_circuit(3, 0.3, 1, 0.7);
  s.TimeOff = 400.5;
  const RunRecord r = run(s, RunVariant::print_circuit, "3000");
  const SummaryTexts texts = summary_texts(r.summary, s, true);
  bool losses_found = false;
  for (const SummaryLine& line : texts.circuit) {
    EXPECT_NE(line.kind, SummaryLineKind::peak_switch_voltage);
    if (line.kind == SummaryLineKind::conduction_losses) {
      losses_found = true;
      EXPECT_EQ(line.text,
                "Conduction Losses=" + number_item(floor_to(r.summary.conduction_loss, 10)) + "J");
    }
  }
  EXPECT_TRUE(losses_found);
}

}  // namespace
}  // namespace tarvik
