#pragma once
// The energy the capacitor bank holds at its initial voltage, E = 1/2 C V^2, from the
// designer's inputs as typed: the voltage in V and the capacity in uF.

#include <optional>
#include <string>

namespace tarvik {

double bank_energy_joules(double volts, double microfarads);

// Int(100 E) / 100 in the number-to-text form, as the field energy is shown; empty when the
// inputs give no finite energy.
std::optional<std::string> bank_energy_text(double volts, double microfarads);

}  // namespace tarvik
