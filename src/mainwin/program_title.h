#pragma once
// The program's title: the designer window's caption and the application name under which
// the per-user settings are kept.

namespace tarvik {

inline constexpr const char* kProgramTitle = "Tarvik RLC utility";

}  // namespace tarvik
