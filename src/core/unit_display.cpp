/*
 * Picks a unit by magnitude, then scales, floors and divides back, so figures are rounded down,
 * not to nearest.
 */
#include "core/unit_display.h"

#include <cmath>

namespace tarvik {

UnitValue inductance_display(double L) {
  // 0.12345 uH gives floor(1234.5) / 10 = 123.4 nH.
  if (L < 1) return {std::floor(10000 * L) / 10, "nH"};
  if (L < 1000) return {std::floor(1000 * L) / 1000, "uH"};
  if (L < 1000000) return {std::floor(L) / 1000, "mH"};
  return {std::floor(L / 1000) / 1000, "H"};
}

UnitValue resistance_display(double R) {
  if (R < 1) return {std::floor(10000 * R) / 10, "mOhm"};
  if (R < 1000) return {std::floor(1000 * R) / 1000, "Ohm"};
  return {std::floor(R) / 1000, "KOhm"};
}

}  // namespace tarvik
