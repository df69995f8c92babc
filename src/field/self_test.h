#pragma once
// A check of the two programs on a small known problem before their first table: the empty
// coil of 320 turns, 30 mm long, 4 to 10 mm in radius, on a coarse mesh, whose flux linkage
// per ampere must match the block's inductance (block_inductance) within 2 %. It guards
// against a tool release that reads an option or a script differently. A passed test is
// remembered in the cache folder, by a hash of the tool versions and its scripts.

#include <filesystem>
#include <string>

#include "field/field_tools.h"
#include "field/run_program.h"

namespace tarvik {

// Empty when the tools pass (now or before); otherwise what went wrong.
std::string run_self_test(const FieldTools& tools, const std::filesystem::path& cache,
                          const CancelCheck& cancelled);

}  // namespace tarvik
