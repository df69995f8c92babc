// The help table: a text for every design key and every result, nothing else, each complete.

#include "core/field_help.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarvik {
namespace {

TEST(FieldHelp, EveryDesignKeyHasItsHelp) {
  for (const DesignField& field : design_fields()) {
    EXPECT_NE(find_field_help(field.key), nullptr) << field.key;
  }
}

// Inputs and results are looked up by name in the same help table, so a name used for both could
// not tell which help is meant.
TEST(FieldHelp, EveryResultHasItsHelpAndNoResultIsADesignKey) {
  std::set<std::string_view> names;
  for (const ResultField& result : result_fields()) {
    EXPECT_NE(find_field_help(result.name), nullptr) << result.name;
    EXPECT_EQ(find_design_field(result.name), nullptr) << result.name;
    EXPECT_TRUE(names.insert(result.name).second) << result.name;
  }
}

// With each row unique and tied to an input or a result, the equal count at the end leaves no room
// for a missing or surplus row. The three texts must be filled because the tooltip is joined from
// them.
TEST(FieldHelp, EachRowIsOnceAndBelongsToAnInputOrAResult) {
  std::set<std::string_view> names;
  for (const FieldHelp& help : field_help_table()) {
    EXPECT_TRUE(names.insert(help.name).second) << help.name;
    bool result = false;
    for (const ResultField& field : result_fields()) result = result || field.name == help.name;
    EXPECT_TRUE(result || find_design_field(help.name)) << help.name;
    EXPECT_FALSE(help.meaning.empty()) << help.name;
    EXPECT_FALSE(help.typical.empty()) << help.name;
    EXPECT_FALSE(help.use.empty()) << help.name;
  }
  EXPECT_EQ(names.size(), design_fields().size() + result_fields().size());
}

// An input with a unit in the design table names that unit in its help.
TEST(FieldHelp, AnInputsHelpNamesTheUnitItIsTypedIn) {
  for (const DesignField& field : design_fields()) {
    const FieldHelp* help = find_field_help(field.key);
    // The help row is required for every key, also for those skipped by the next line; the
    // assertion also protects the dereference below from null.
    ASSERT_NE(help, nullptr) << field.key;
    if (field.unit.empty() || field.key == "switch") continue;
    EXPECT_EQ(unit_of(*help), field.unit) << field.key;
  }
}

struct TooltipCase {
  const char* name;
  const char* expected;  // "" for a name without help
};

class Tooltip : public testing::TestWithParam<TooltipCase> {};

// An empty expected text stands for a null lookup, so the test returns before the pointer is used.
TEST_P(Tooltip, JoinsMeaningUnitRangeAndUse) {
  const FieldHelp* help = find_field_help(GetParam().name);
  const std::string expected = GetParam().expected;
  if (expected.empty()) {
    EXPECT_EQ(help, nullptr);
    return;
  }
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(tooltip_text(*help), expected);
}

// Friction shows the full form: the unit follows the meaning after a comma, then come the lines
// "Typical:" and "Model:". The susceptibility has no unit, and its first line must end without a
// dangling comma. Names match exactly, so "Friction" with a capital finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Names, Tooltip,
    testing::Values(
        TooltipCase{"friction",
                    "Static friction as an acceleration threshold, m/s^2.\nTypical: 0 to 10.\n"
                    "Model: the projectile stays put until the magnetic force exceeds m times "
                    "this; above it, the force is reduced by that much."},
        TooltipCase{"initial-susc",
                    "Initial magnetic susceptibility of the projectile's steel.\nTypical: 100 "
                    "to 10000.\nModel: the slope of the polarisation at weak fields in the "
                    "polynomial and hyperbolic tangent models."},
        TooltipCase{"bank-energy",
                    "Energy stored in the charged capacitor bank, J.\nTypical: 10 to 500.\n"
                    "Model: C V^2 / 2, the energy the discharge starts from."},
        TooltipCase{"Friction", ""}, TooltipCase{"", ""}, TooltipCase{"--turns", ""},
        TooltipCase{"Text8", ""}));

}  // namespace
}  // namespace tarvik
