#pragma once
// The samples of a run as CSV, the one form the command line and the desktop program write:
// the header of names and units, then one row a step, each number in the shortest form that
// reads back to the same double ("nan", "inf" or "-inf" for a value that is not finite).

#include <string>
#include <string_view>

#include "sim/gun.h"
#include "sim/run_simulation.h"

namespace tarvik {

inline constexpr std::string_view kSamplesCsvHeader =
    "t_s,current_A,voltage_V,speed_m_s,force_N,position_m\n";

// One row, its line end included; a run without the projectile has no position to give.
std::string samples_csv_row(const RunSample& sample, bool projectile_on);

// A gun's: stage 1's columns as a single stage's, then each later stage's current and voltage.
std::string gun_samples_csv_header(std::size_t stages);
std::string gun_samples_csv_row(const GunSample& sample, bool projectile_on);

}  // namespace tarvik
