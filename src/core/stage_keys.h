#pragma once
// The keys of a gun's stage: each stage has its own coil, bank and switch circuit, its coil's
// place along the barrel and the trigger that closes its switch. In this order a stage's
// values are applied; every key but the last two is also a key of the design table.

#include <array>
#include <cstddef>
#include <string_view>

namespace tarvik {

// The most stages a gun has.
inline constexpr std::size_t kMaxStageCount = 16;

namespace stage_keys {
inline constexpr std::string_view kPosition = "position-mm";
inline constexpr std::string_view kTrigger = "trigger";
}  // namespace stage_keys

inline constexpr std::array<std::string_view, 21> kStageKeys{
    "turns",
    "wire-diameter-mm",
    "enamel-um",
    "support-diameter-mm",
    "winding-length-cm",
    "copper-density",
    "conductivity",
    "measured-values",
    "measured-inductance-uh",
    "measured-resistance-ohm",
    "voltage",
    "capacity-uf",
    "topology",
    "switch",
    "diode-mv",
    "esr-mohm",
    "snubber-mohm",
    "cross-point-mm",
    "time-off-us",
    stage_keys::kPosition,
    stage_keys::kTrigger,
};

bool is_stage_key(std::string_view key);

}  // namespace tarvik
