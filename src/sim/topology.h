#pragma once
// The switch drop of each arrangement of core/switch_topology.h, in the drive voltage of
// every step.

#include "core/switch_topology.h"

namespace tarvik {

// D(I) of `rule` for the current I and the switch value S; inline, as it runs in every step.
inline double switch_drop(SwitchDropRule rule, double I, double S) {
  switch (rule) {
    case SwitchDropRule::one_drop:
      return S;
    case SwitchDropRule::one_resistance:
      return I * S;
    case SwitchDropRule::two_drops:
      return 2 * S;
    case SwitchDropRule::two_resistances:
      return 2 * I * S;
    case SwitchDropRule::none:
      break;
  }
  return 0;
}

}  // namespace tarvik
