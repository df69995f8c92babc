#pragma once
// Every double of the store, for the tests that look at all of it at once: finiteness checks,
// fuzzing and fingerprints of whole runs.

#include <vector>

#include "core/store.h"

namespace tarvik::testing {

inline const std::vector<double Store::*>& store_doubles() {
  static const std::vector<double Store::*> fields = {&Store::Turns,
                                                      &Store::WindingLength,
                                                      &Store::InnerRadius,
                                                      &Store::OuterRadius,
                                                      &Store::TurnsPerLayer,
                                                      &Store::CapVoltage,
                                                      &Store::Capacity,
                                                      &Store::Resistance,
                                                      &Store::Inductance,
                                                      &Store::OpenCoilInductance,
                                                      &Store::PeakCurrent,
                                                      &Store::ForcedInductance,
                                                      &Store::ForcedResistance,
                                                      &Store::Esr,
                                                      &Store::SnubberResistance,
                                                      &Store::SwitchDrop,
                                                      &Store::DiodeDrop,
                                                      &Store::ProjDiameter,
                                                      &Store::ProjLength,
                                                      &Store::ProjMass,
                                                      &Store::StartPosition,
                                                      &Store::StartSpeed,
                                                      &Store::CrossPoint,
                                                      &Store::SatMagnetization,
                                                      &Store::InitialSusc,
                                                      &Store::FziFactor,
                                                      &Store::NormConstant,
                                                      &Store::SpeedMax,
                                                      &Store::SpeedMin,
                                                      &Store::ForceMax,
                                                      &Store::ForceMin,
                                                      &Store::Pi,
                                                      &Store::Mu0,
                                                      &Store::ProjPosition,
                                                      &Store::ProjSpeed,
                                                      &Store::TimeOff,
                                                      &Store::VoltageOff,
                                                      &Store::CurrentOff,
                                                      &Store::CursorTime,
                                                      &Store::CursorVoltage,
                                                      &Store::CursorCurrent,
                                                      &Store::CursorForce,
                                                      &Store::CursorSpeed};
  return fields;
}

}  // namespace tarvik::testing
