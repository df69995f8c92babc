#include "store_json.h"

#include <utility>

namespace tarvik::cli {
namespace {

using Number = double Store::*;
using Flag = bool Store::*;

// In the order the store declares them.
constexpr std::pair<const char*, Number> kNumbersBeforeTopology[] = {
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
    {"ForcedInductance", &Store::ForcedInductance},
    {"ForcedResistance", &Store::ForcedResistance},
};

constexpr std::pair<const char*, Number> kNumbersAfterTopology[] = {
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
};

constexpr std::pair<const char*, Number> kRunNumbers[] = {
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
};

constexpr std::pair<const char*, Flag> kFlags[] = {
    {"GraphClosed", &Store::GraphClosed},
    {"NoProjectile", &Store::NoProjectile},
    {"ManualOff", &Store::ManualOff},
};

template <class Rows>
void write_numbers(JsonWriter& json, const Store& store, const Rows& rows) {
  for (const auto& [name, field] : rows) {
    json.key(name);
    json.value(store.*field);
  }
}

void write_curve(JsonWriter& json, const char* name, const CurveArray& curve) {
  json.key(name);
  json.begin_array();
  for (double point : curve) json.value(point);
  json.end_array();
}

}  // namespace

void write_store(JsonWriter& json, const Store& store) {
  json.begin_object();
  write_numbers(json, store, kNumbersBeforeTopology);
  json.key("Topology");
  json.value(static_cast<long long>(store.Topology));
  write_numbers(json, store, kNumbersAfterTopology);
  write_curve(json, "CurveH", store.CurveH);
  write_curve(json, "CurveJ", store.CurveJ);
  write_numbers(json, store, kRunNumbers);
  for (const auto& [name, field] : kFlags) {
    json.key(name);
    json.value(store.*field);
  }
  json.end_object();
}

}  // namespace tarvik::cli
