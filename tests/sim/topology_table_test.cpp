// The topology table: one row per code, and one rule for the codes outside it.

#include "sim/topology.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvik {
namespace {

// Checks the topology lookup and the switch-drop arithmetic against expectations written out by
// hand. Each TopologyCase gives a stored value and the full row that topology_of should return for
// it, so a change to one property of one topology fails under that case alone. A separate walk
// over kTopologyTable checks the order of its rows, and the DropCase list checks switch_drop by
// rule, without going through a topology.
struct TopologyCase {
  int stored;
  int code;  // the row the stored value selects
  const char* caption;
  bool has_switch;
  bool can_switch_off;
  bool half_bridge;
  bool two_switches;
  bool snubber;
  SwitchDropRule drop;
  ClampRule clamp;
};

class TopologyTable : public ::testing::TestWithParam<TopologyCase> {};

TEST_P(TopologyTable, RowOfTheStoredCode) {
  const TopologyCase& c = GetParam();
  const TopologyRow& row = topology_of(c.stored);
  EXPECT_EQ(row.code, c.code);
  // The std::string makes this a comparison of characters; two plain char pointers would be
  // compared by address.
  EXPECT_EQ(std::string(row.caption), c.caption);
  EXPECT_EQ(row.has_switch(), c.has_switch);
  EXPECT_EQ(row.can_switch_off(), c.can_switch_off);
  EXPECT_EQ(row.half_bridge(), c.half_bridge);
  EXPECT_EQ(row.two_switches(), c.two_switches);
  EXPECT_EQ(row.snubber, c.snubber);
  EXPECT_EQ(row.drop, c.drop);
  EXPECT_EQ(row.clamp, c.clamp);
}

using D = SwitchDropRule;
using C = ClampRule;

// The last three cases probe just past the highest code, below zero and far above, so both ends of
// the lookup's range are covered.
INSTANTIATE_TEST_SUITE_P(
    Codes, TopologyTable,
    ::testing::Values(
        TopologyCase{0, 0, "Damped RCL", false, false, false, false, false, D::none, C::never},
        TopologyCase{1, 1, "Scr + diode (free running)", true, false, false, false, false,
                     D::one_drop, C::always},
        TopologyCase{2, 2, "MosFET + diode + Res", true, true, false, false, true,
                     D::one_resistance, C::while_switch_on},
        TopologyCase{3, 3, "IGBT + diode + R", true, true, false, false, true, D::one_drop,
                     C::while_switch_on},
        TopologyCase{4, 4, "HalfBridge (MosFETs)", true, true, true, true, false,
                     D::two_resistances, C::while_switch_on},
        TopologyCase{5, 5, "HalfBridge (IGBTs)", true, true, true, true, false, D::two_drops,
                     C::while_switch_on},
        // Codes outside the table are the damped circuit.
        TopologyCase{6, 0, "Damped RCL", false, false, false, false, false, D::none, C::never},
        TopologyCase{-1, 0, "Damped RCL", false, false, false, false, false, D::none, C::never},
        TopologyCase{1000, 0, "Damped RCL", false, false, false, false, false, D::none, C::never}));

// Reads the table directly, so a row inserted or moved out of order is reported at its index.
TEST(TopologyTable, EveryRowStandsAtItsCode) {
  for (std::size_t i = 0; i < kTopologyTable.size(); ++i) {
    EXPECT_EQ(kTopologyTable[i].code, static_cast<int>(i));
  }
}

struct DropCase {
  SwitchDropRule rule;
  double expected;  // for I = 3 A, S = 0.5
};

class SwitchDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(SwitchDrop, OfThreeAmperes) {
  // With I = 3 and S = 0.5, a drop rule counts S itself (two give 1), while a resistance rule
  // counts I * S (one gives 1.5, two give 3). These values are exact in binary, so EXPECT_EQ needs
  // no tolerance.
  EXPECT_EQ(switch_drop(GetParam().rule, 3, 0.5), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, SwitchDrop,
                         ::testing::Values(DropCase{D::none, 0}, DropCase{D::one_drop, 0.5},
                                           DropCase{D::one_resistance, 1.5},
                                           DropCase{D::two_drops, 1},
                                           DropCase{D::two_resistances, 3}));

}  // namespace
}  // namespace tarvik
