#pragma once
// The texts of the B-H curve editor's 39 rows, kept by the window hub while the editor is
// closed, so that closing it with its close box loses nothing the user typed.

#include <array>
#include <string>

#include "core/store.h"

namespace tarvik {

struct CurveTable {
  static constexpr const char* kEmptyCell = "0.0000";

  CurveTable() {
    h.fill(kEmptyCell);
    b.fill(kEmptyCell);
  }

  std::array<std::string, kCurvePoints> h;  // A/m
  std::array<std::string, kCurvePoints> b;  // T
};

}  // namespace tarvik
