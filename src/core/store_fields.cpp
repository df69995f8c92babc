/*
 * Gives each parameter of Store a text name, so that code can go through the store or reach a
 * value by name without spelling out the members itself. The table holds no values: a row pairs a
 * name with a pointer to member, which has to be applied to a Store object to read or write
 * anything.
 */
#include "core/store_fields.h"

namespace tarvik {
namespace {

// The rows follow the order of the declarations in Store, and each name is spelled as its member.
// The members are of four types, double, int, bool and CurveArray, so code using a row must handle
// each of them. A member added to Store needs a row here as well, since nothing in this table
// makes the compiler ask for one.
const StoreField kStoreFields[] = {
    {"Turns", &Store::Turns},
    {"WindingLength", &Store::WindingLength},
    {"InnerRadius", &Store::InnerRadius},
    {"OuterRadius", &Store::OuterRadius},
    {"TurnsPerLayer", &Store::TurnsPerLayer},
    {"CapVoltage", &Store::CapVoltage},
    {"Capacity", &Store::Capacity},
    {"Resistance", &Store::Resistance},
    {"Inductance", &Store::Inductance},
    {"OpenCoilInductance", &Store::OpenCoilInductance},
    {"PeakCurrent", &Store::PeakCurrent},
    {"CopperWeight", &Store::CopperWeight},
    {"ForcedInductance", &Store::ForcedInductance},
    {"ForcedResistance", &Store::ForcedResistance},
    {"Topology", &Store::Topology},
    {"Esr", &Store::Esr},
    {"SnubberResistance", &Store::SnubberResistance},
    {"SwitchDrop", &Store::SwitchDrop},
    {"DiodeDrop", &Store::DiodeDrop},
    {"ProjDiameter", &Store::ProjDiameter},
    {"ProjLength", &Store::ProjLength},
    {"ProjMass", &Store::ProjMass},
    {"StartPosition", &Store::StartPosition},
    {"StartSpeed", &Store::StartSpeed},
    {"CrossPoint", &Store::CrossPoint},
    {"SatMagnetization", &Store::SatMagnetization},
    {"InitialSusc", &Store::InitialSusc},
    {"FziFactor", &Store::FziFactor},
    {"NormConstant", &Store::NormConstant},
    {"SpeedMax", &Store::SpeedMax},
    {"SpeedMin", &Store::SpeedMin},
    {"ForceMax", &Store::ForceMax},
    {"ForceMin", &Store::ForceMin},
    {"CurveH", &Store::CurveH},
    {"CurveJ", &Store::CurveJ},
    {"Pi", &Store::Pi},
    {"Mu0", &Store::Mu0},
    {"ProjPosition", &Store::ProjPosition},
    {"ProjSpeed", &Store::ProjSpeed},
    {"TimeOff", &Store::TimeOff},
    {"VoltageOff", &Store::VoltageOff},
    {"CurrentOff", &Store::CurrentOff},
    {"CursorTime", &Store::CursorTime},
    {"CursorVoltage", &Store::CursorVoltage},
    {"CursorCurrent", &Store::CursorCurrent},
    {"CursorForce", &Store::CursorForce},
    {"CursorSpeed", &Store::CursorSpeed},
    {"CursorPosition", &Store::CursorPosition},
    {"GraphClosed", &Store::GraphClosed},
    {"NoProjectile", &Store::NoProjectile},
    {"ManualOff", &Store::ManualOff},
};

}  // namespace

std::span<const StoreField> store_fields() {
  return kStoreFields;
}

}  // namespace tarvik
