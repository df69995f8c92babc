#pragma once
// The program's title: the designer window's caption and the application name under which
// the per-user settings are kept, in their one section.

namespace tarvik {

inline constexpr const char* kProgramTitle = "Tarvik RLC utility";
inline constexpr const char* kSettingsSection = "Settings";

}  // namespace tarvik
