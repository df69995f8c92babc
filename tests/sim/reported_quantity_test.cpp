// A run's own report of its quantities: no value where the run has none to give.

#include <gtest/gtest.h>

#include <optional>

#include "sim/quantity.h"

namespace tarvik {
namespace {

// 300 V on 1000 uF down to 100 V: 40 J consumed; 6 g from rest to 10 m/s: 0.3 J gained.
Store finished_store(bool projectile_on) {
  Store s;
  s.CapVoltage = 300;
  s.Capacity = 1000;
  s.ProjMass = 0.006;
  s.ProjSpeed = 10;
  // The store's flag says the opposite of the parameter: true means there is no projectile.
  s.NoProjectile = !projectile_on;
  return s;
}

// The peaks are plain distinct numbers, so a quantity wired to the wrong peak fails its row. Only
// the drive voltage varies, because it decides the energy consumed.
RunSummary finished_summary(double end_voltage) {
  RunSummary r;
  r.last_drive_voltage = end_voltage;
  r.peak_current = 250;
  r.peak_force = 91;
  r.peak_speed = 21;
  r.peak_switch_voltage = 300;
  return r;
}

struct ReportCase {
  const char* name;
  bool projectile_on;
  double end_voltage;  // V; 300 consumes nothing
  Quantity quantity;
  // Empty where the run must report no value, which differs from reporting 0.
  std::optional<double> reported;
};

class ReportedValues : public testing::TestWithParam<ReportCase> {};

TEST_P(ReportedValues, GiveTheSweepsValueOrNone) {
  const ReportCase& row = GetParam();
  const ResultFigures figures =
      result_figures(finished_summary(row.end_voltage), finished_store(row.projectile_on));
  const std::optional<double> reported = reported_value(figures, row.quantity);
  // Ends the test on a mismatch, so the dereference below never meets an empty optional.
  ASSERT_EQ(reported.has_value(), row.reported.has_value());
  if (row.reported) {
    EXPECT_DOUBLE_EQ(*reported, *row.reported);
    // Compared exactly, as both calls must hand out the same number from the same figures.
    EXPECT_EQ(*reported, quantity_value(figures, row.quantity));
  }
}

using Q = Quantity;
INSTANTIATE_TEST_SUITE_P(
    Rows, ReportedValues,
    testing::Values(ReportCase{"ExitSpeedOff", false, 100, Q::exit_speed, std::nullopt},
                    ReportCase{"EfficiencyOff", false, 100, Q::efficiency, std::nullopt},
                    ReportCase{"ExitEnergyOff", false, 100, Q::exit_energy, std::nullopt},
                    ReportCase{"PeakForceOff", false, 100, Q::peak_force, std::nullopt},
                    ReportCase{"PeakSpeedOff", false, 100, Q::peak_speed, std::nullopt},
                    ReportCase{"PeakCurrentOff", false, 100, Q::peak_current, 250},
                    ReportCase{"SwitchVoltageOff", false, 100, Q::peak_switch_voltage, 300},
                    ReportCase{"ConsumptionOff", false, 100, Q::energy_consumption, 40},
                    ReportCase{"LossesOn", true, 100, Q::conduction_losses, 39.7},
                    ReportCase{"EfficiencyInPercent", true, 100, Q::efficiency, 0.75},
                    ReportCase{"NothingConsumed", true, 300, Q::efficiency, std::nullopt},
                    ReportCase{"ExitSpeedOn", true, 100, Q::exit_speed, 10},
                    ReportCase{"PeakForceOn", true, 100, Q::peak_force, 91}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(QuantityTable, FindsEachRowByItsOwnName) {
  for (const QuantityRow& row : quantity_table()) {
    EXPECT_EQ(find_quantity(row.name), row.quantity) << row.name;
    // Compares addresses: the lookup must return the table's own row, so two rows for one quantity
    // would fail here.
    EXPECT_EQ(&quantity_row(row.quantity), &row) << row.name;
  }
  EXPECT_FALSE(find_quantity("speed"));
}

}  // namespace
}  // namespace tarvik
