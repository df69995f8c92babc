#pragma once
// The program's title: the designer window's caption and the application name under which
// the per-user settings are kept, in their one section.

namespace tarvik {

inline constexpr const char* kProgramTitle = "Tarvik RLC utility";
inline constexpr const char* kSettingsSection = "Settings";
// "1" while the graphs show the previous run behind the present one, else "0".
inline constexpr const char* kPreviousRunKey = "PreviousRunBehind";

}  // namespace tarvik
