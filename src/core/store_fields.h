#pragma once
// Every field of the shared store under its own name, in the order the store declares them:
// the one list for whatever has to go through all of them (the command line's output, the
// tests that check or scramble every value).

#include <span>
#include <string_view>
#include <variant>

#include "core/store.h"

namespace tarvik {

using StoreMember = std::variant<double Store::*, int Store::*, CurveArray Store::*, bool Store::*>;

struct StoreField {
  std::string_view name;
  StoreMember member;
};

std::span<const StoreField> store_fields();

}  // namespace tarvik
