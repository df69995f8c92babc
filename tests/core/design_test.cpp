// The design table and the store's field list: each entry once, each found by its name.

#include "core/design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/store_fields.h"

namespace tarvik {
namespace {

TEST(DesignTable, HoldsEachKeyOnceAndFindsIt) {
  std::set<std::string_view> keys;
  for (const DesignField& field : design_fields()) {
    EXPECT_TRUE(keys.insert(field.key).second) << field.key;
    // Compares addresses, not contents: the lookup must return the table's own entry, so
    // design_fields() has to give access to one lasting table and not to copies.
    EXPECT_EQ(find_design_field(field.key), &field) << field.key;
  }
  // Adding or removing a key means changing this count.
  EXPECT_EQ(keys.size(), 41u);
}

struct KeyCase {
  const char* key;
  bool known;
};

class DesignKeyLookup : public testing::TestWithParam<KeyCase> {};

TEST_P(DesignKeyLookup, FindsOnlyTheTablesKeys) {
  EXPECT_EQ(find_design_field(GetParam().key) != nullptr, GetParam().known);
}

// The lookup is exact: the case matters, the command line's leading dashes are not stripped, and
// an empty key finds nothing.
INSTANTIATE_TEST_SUITE_P(Keys, DesignKeyLookup,
                         testing::Values(KeyCase{"turns", true}, KeyCase{"bh-curve", true},
                                         KeyCase{"graph", true}, KeyCase{"--turns", false},
                                         KeyCase{"Turns", false}, KeyCase{"", false},
                                         KeyCase{"cursor-us", false}));

// Each comparison of two conditions works both ways: an entry that is no option must have no help,
// one that takes no value must have no placeholder, and a positive number belongs to text entries
// alone.
TEST(DesignTable, EveryOptionHasItsHelpAndEveryValueOptionItsPlaceholder) {
  for (const DesignField& field : design_fields()) {
    EXPECT_EQ(field.option == OptionForm::none, field.help.empty()) << field.key;
    EXPECT_EQ(field.option == OptionForm::value, !field.placeholder.empty()) << field.key;
    EXPECT_EQ(field.kind == DesignKind::text, field.number > 0) << field.key;
  }
}

TEST(DesignDefaults, HoldEveryKeyButTheCurveWithItsDefaultText) {
  const Design defaults = default_design();
  EXPECT_FALSE(defaults.bh_curve);
  for (const DesignField& field : design_fields()) {
    const std::string* value = defaults.value(field.key);
    // The curve is held in bh_curve and not among the texts, so value() gives null for its key.
    if (field.kind == DesignKind::curve) {
      EXPECT_EQ(value, nullptr);
    } else {
      ASSERT_NE(value, nullptr) << field.key;
      EXPECT_EQ(*value, field.default_text);
    }
  }
  EXPECT_EQ(*defaults.value("topology"), "0");
  EXPECT_EQ(*defaults.value("model"), "polynomial");
  EXPECT_EQ(*defaults.value("time-off-us"), "");
}

TEST(StoreFields, NameEveryFieldOnceInDeclarationOrder) {
  std::set<std::string_view> names;
  for (const StoreField& field : store_fields()) {
    EXPECT_TRUE(names.insert(field.name).second) << field.name;
  }
  // The count and the two ends below change with the store's fields.
  EXPECT_EQ(names.size(), 51u);
  EXPECT_EQ(store_fields().front().name, "Turns");
  EXPECT_EQ(store_fields().back().name, "ManualOff");
}

// Each name reaches the member of that name: a value written through the list is found
// under the member's own name.
TEST(StoreFields, ReachTheMemberOfTheirName) {
  Store store;
  double next = 1;
  for (const StoreField& field : store_fields()) {
    // Fields of other types are skipped, but the number still advances, so each double holds its
    // place in the list counted from 1: if the third field were no double, the fourth would still
    // get 4.
    if (const auto* member = std::get_if<double Store::*>(&field.member)) store.*(*member) = next;
    ++next;
  }
  const auto position = [](std::string_view name) {
    const auto fields = store_fields();
    // For a name that is not in the list, find_if gives the end and the result is the size plus
    // one, a number the loop wrote nowhere, so the comparison fails.
    return static_cast<double>(
        std::find_if(fields.begin(), fields.end(),
                     [name](const StoreField& field) { return field.name == name; }) -
        fields.begin() + 1);
  };
  EXPECT_EQ(store.Turns, position("Turns"));
  EXPECT_EQ(store.DiodeDrop, position("DiodeDrop"));
  EXPECT_EQ(store.ForceMin, position("ForceMin"));
  EXPECT_EQ(store.Mu0, position("Mu0"));
  EXPECT_EQ(store.CursorSpeed, position("CursorSpeed"));
}

}  // namespace
}  // namespace tarvik
