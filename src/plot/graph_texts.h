#pragma once
// The fixed texts drawn on the graphs: axis titles, units, legends and the cursor readout
// labels.

#include <string_view>

namespace tarvik::graph_texts {

// Vertical axis titles, printed one letter per line.
inline constexpr std::string_view kCurrentTitle = "CURRENT";
inline constexpr std::string_view kCurrentUnit = "[A]";
inline constexpr std::string_view kVoltageTitle = "VOLTAGE";
inline constexpr std::string_view kVoltageUnit = "[V]";
inline constexpr std::string_view kForceTitle = "FORCE ";
inline constexpr std::string_view kForceUnit = "[N]";
inline constexpr std::string_view kSpeedTitle = "SPEED ";
inline constexpr std::string_view kSpeedUnit = "[m/s]";
inline constexpr std::string_view kTimeTitle = "Time [us]";
// The position axis's extent, in mm: "Position [mm]: -200 to 200".
inline constexpr std::string_view kPositionScale = "Position [mm]:";
inline constexpr std::string_view kPositionScaleTo = " to";

// The legends: the traces' names, and the previous run drawn faintly behind the present one.
inline constexpr std::string_view kCurrentTrace = "Current";
inline constexpr std::string_view kVoltageTrace = "Voltage";
inline constexpr std::string_view kSpeedTrace = "Speed";
inline constexpr std::string_view kForceTrace = "Force";
inline constexpr std::string_view kPositionTrace = "Position";
inline constexpr std::string_view kPreviousRun = "Previous run";

// Cursor readout: label, number item, unit.
inline constexpr std::string_view kReadoutTime = "Time=";
inline constexpr std::string_view kReadoutTimeUnit = "us";
inline constexpr std::string_view kReadoutCurrent = "Current=";
inline constexpr std::string_view kReadoutCurrentUnit = "A";
inline constexpr std::string_view kReadoutVoltage = "Voltage=";
inline constexpr std::string_view kReadoutVoltageUnit = "V";
inline constexpr std::string_view kReadoutForce = "Force=";
inline constexpr std::string_view kReadoutForceUnit = "N";
inline constexpr std::string_view kReadoutSpeed = "Speed=";
inline constexpr std::string_view kReadoutSpeedUnit = "m/s";
inline constexpr std::string_view kReadoutPosition = "Position=";
inline constexpr std::string_view kReadoutPositionUnit = "mm";

}  // namespace tarvik::graph_texts
