#pragma once
// The names of the store's fields in which two stores differ, for tests that expect two ways
// to the same state to leave the same store.

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/store.h"
#include "core/store_fields.h"

namespace tarvik::testing {

inline bool same_value(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}
inline bool same_value(int a, int b) {
  return a == b;
}
inline bool same_value(bool a, bool b) {
  return a == b;
}
inline bool same_value(const CurveArray& a, const CurveArray& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same_value(a[i], b[i])) return false;
  }
  return true;
}

inline std::vector<std::string> store_differences(const Store& a, const Store& b) {
  std::vector<std::string> names;
  for (const StoreField& field : store_fields()) {
    const bool same =
        std::visit([&](auto member) { return same_value(a.*member, b.*member); }, field.member);
    if (!same) names.emplace_back(field.name);
  }
  return names;
}

}  // namespace tarvik::testing
