// The figures behind the result texts, against the energies worked out by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "sim/quantity.h"

namespace tarvik {
namespace {

struct FiguresCase {
  const char* name;
  double bank_voltage;  // V at the start
  double end_voltage;   // V, the last drive voltage
  double speed;         // m/s at the end
  double start_speed;   // m/s
  double consumed;      // J: C (V0^2 - u^2) / 2, C in F, whichever way the bank is charged
  double gained;        // J: the signed kinetic energies' difference
};

class ResultFiguresCases : public testing::TestWithParam<FiguresCase> {};

TEST_P(ResultFiguresCases, HoldTheEnergiesOfTheRun) {
  const FiguresCase& row = GetParam();
  Store s;
  s.CapVoltage = row.bank_voltage;
  s.Capacity = 1000;  // uF
  s.ProjMass = 0.006;
  s.ProjSpeed = row.speed;
  s.StartSpeed = row.start_speed;
  RunSummary r;
  r.last_drive_voltage = row.end_voltage;
  r.peak_current = 250;
  r.peak_force = 91;
  r.peak_speed = 21;
  r.peak_switch_voltage = 300;
  const ResultFigures f = result_figures(r, s);
  EXPECT_DOUBLE_EQ(f[Quantity::energy_consumption], row.consumed);
  EXPECT_DOUBLE_EQ(f[Quantity::exit_energy], 0.006 * row.speed * row.speed / 2);
  // A projectile that is braked gives the circuit its energy: the losses grow by it.
  EXPECT_DOUBLE_EQ(f[Quantity::conduction_losses], row.consumed - row.gained);
  EXPECT_EQ(f[Quantity::exit_speed], row.speed);
  EXPECT_EQ(f[Quantity::peak_current], 250);
  EXPECT_EQ(f[Quantity::peak_force], 91);
  EXPECT_EQ(f[Quantity::peak_speed], 21);
  EXPECT_EQ(f[Quantity::peak_switch_voltage], 300);
  if (row.consumed == 0) {
    EXPECT_TRUE(std::isnan(f[Quantity::efficiency]));
  } else {
    EXPECT_DOUBLE_EQ(f[Quantity::efficiency], row.gained / row.consumed);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ResultFiguresCases,
                         testing::Values(FiguresCase{"full_discharge", 300, 0, 20, 0, 45, 1.2},
                                         FiguresCase{"reversed_voltage", 300, -100, 10, 0, 40, 0.3},
                                         FiguresCase{"reversed_bank", -300, 100, 10, 0, 40, 0.3},
                                         FiguresCase{"moving_start", 300, 100, 10, 5, 40, 0.225},
                                         FiguresCase{"slowed_down", 300, 100, 5, 10, 40, -0.225},
                                         FiguresCase{"nothing_consumed", 300, 300, 0, 0, 0, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tarvik
