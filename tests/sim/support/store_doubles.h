#pragma once
// Every double of the store, for the tests that look at all of it at once: finiteness checks,
// fuzzing and fingerprints of whole runs.

#include <variant>
#include <vector>

#include "core/store.h"
#include "core/store_fields.h"

namespace tarvik::testing {

inline const std::vector<double Store::*>& store_doubles() {
  static const std::vector<double Store::*> fields = [] {
    std::vector<double Store::*> doubles;
    for (const StoreField& field : store_fields()) {
      if (const auto* member = std::get_if<double Store::*>(&field.member)) {
        doubles.push_back(*member);
      }
    }
    return doubles;
  }();
  return fields;
}

}  // namespace tarvik::testing
