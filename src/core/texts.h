#pragma once
// The designer's notes texts, kept together so that the window, the report and the command
// line agree on them.

namespace tarvik::texts {

inline constexpr const char* kNotesOk = "Notes: Ok";
// Around the inductance the runs take from the field solver's table, when it drives them.
inline constexpr const char* kNotesFieldInductance = "Notes: Ok; the simulation takes L=";
inline constexpr const char* kNotesFieldInductanceEnd = " from the field solver";
inline constexpr const char* kNotesLayerIncomplete =
    "Notes: Warning!! The layer isn't complete, inductance value may be incorrect";
inline constexpr const char* kNotesForced =
    "Notes: Warning!! Resistance and inductance values are forced by user";
inline constexpr const char* kNotesWindingTooShort =
    "Notes: Warning!! The winding is shorter than one wire";
inline constexpr const char* kNotesWireNotPositive =
    "Notes: Warning!! The wire diameter must be positive";
inline constexpr const char* kNotesCapacityNegative =
    "Notes: Warning!! The capacitor bank capacity must be positive";
inline constexpr const char* kNotesInductanceNotPositive =
    "Notes: Warning!! The inductance is not positive";
inline constexpr const char* kNotesMeaningless =
    "Notes: Warning!! The estimated peak current is negative: the results are meaningless";
inline constexpr const char* kNotesOutOfRange = "Notes: Warning!! The coil values are out of range";

}  // namespace tarvik::texts
