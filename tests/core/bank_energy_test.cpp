/*
 * Checks the energy of a capacitor bank, as a number in joules and as the text shown for it. The
 * text is cut down to two decimals, has a space in place of a plus sign and no zero before the
 * point, and is missing when the energy is not finite.
 */
#include "core/bank_energy.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace tarvik {
namespace {

struct EnergyCase {
  double volts;
  double microfarads;
  // Not compared in rows without a text, where the 0 just fills the place.
  double joules;
  std::optional<std::string> shown;
};

class BankEnergy : public ::testing::TestWithParam<EnergyCase> {};

TEST_P(BankEnergy, IsHalfTheCapacityTimesTheVoltageSquared) {
  const EnergyCase& c = GetParam();
  if (c.shown) {
    EXPECT_DOUBLE_EQ(bank_energy_joules(c.volts, c.microfarads), c.joules);
  }
  EXPECT_EQ(bank_energy_text(c.volts, c.microfarads), c.shown);
}

// 300 V and 1000 uF give 0.5 * 0.001 * 90000 = 45 J. For 33 V and 470 uF the result 0.255915 is
// cut to .25, and -0.045 goes down to -.05. Squaring 1e200 overflows to infinity, so no text is
// given.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BankEnergy,
    ::testing::Values(EnergyCase{300, 1000, 45, " 45"}, EnergyCase{400, 1000, 80, " 80"},
                      EnergyCase{12, 2.2, 0.0001584, " 0"}, EnergyCase{33, 470, 0.255915, " .25"},
                      EnergyCase{-300, 1000, 45, " 45"},
                      // a negative capacity passes the field rule; the floor moves it down
                      EnergyCase{300, -1, -0.045, "-.05"}, EnergyCase{0, 1000, 0, " 0"},
                      // rejected: no finite energy to show
                      EnergyCase{1e200, 1e200, 0, std::nullopt},
                      EnergyCase{std::numeric_limits<double>::quiet_NaN(), 1, 0, std::nullopt}));

}  // namespace
}  // namespace tarvik
