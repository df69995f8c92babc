// The topology code of a design text: one digit of the table, nothing else.

#include "core/switch_topology.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvik {
namespace {

struct CodeCase {
  const char* name;
  const char* text;
  // nullopt for a text that is no code; the damped circuit's 0 is a value and must stay distinct
  // from it.
  std::optional<int> code;
};

class TopologyCode : public testing::TestWithParam<CodeCase> {};

TEST_P(TopologyCode, OfADesignText) {
  EXPECT_EQ(topology_code(GetParam().text), GetParam().code);
}

// The whole text has to match: "05" and " 2" would pass a lenient number parser but are refused
// here.
INSTANTIATE_TEST_SUITE_P(
    Texts, TopologyCode,
    testing::Values(CodeCase{"Damped", "0", 0}, CodeCase{"Thyristor", "1", 1},
                    CodeCase{"LastHalfBridge", "5", 5}, CodeCase{"PastTheTable", "6", std::nullopt},
                    CodeCase{"Empty", "", std::nullopt}, CodeCase{"TwoDigits", "05", std::nullopt},
                    CodeCase{"Negative", "-1", std::nullopt}, CodeCase{"Blank", " 2", std::nullopt},
                    CodeCase{"Word", "igbt", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SwitchedTopologies, AreEveryCodeButTheDampedCircuit) {
  EXPECT_FALSE(topology_of(0).has_switch());
  for (int code = 1; code <= kSwitchedTopologies; ++code) {
    EXPECT_TRUE(topology_of(code).has_switch()) << code;
  }
  // Code 0 and the switched codes fill the table; a row added without raising the constant would
  // escape the loop above.
  EXPECT_EQ(kSwitchedTopologies + 1, static_cast<int>(kTopologyTable.size()));
}

}  // namespace
}  // namespace tarvik
