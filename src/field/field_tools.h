#pragma once
// The two finite-element programs: Gmsh meshes, GetDP solves. Both are GPL programs that the
// field solver runs as separate processes; nothing of them is linked. The sparse-direct build
// of GetDP ("getdp-sparskit") is preferred, the PETSc build ("getdp") works as well.

#include <filesystem>
#include <optional>
#include <string>

namespace tarvik {

// What to install when the programs are missing.
inline constexpr const char* kFieldToolsHint =
    "The field solver needs Gmsh and GetDP: install the Debian packages gmsh and getdp-sparskit";

struct FieldTools {
  std::filesystem::path gmsh;
  std::filesystem::path getdp;
  // Both programs' files as found (links followed), sizes and modification times: what a new
  // installation changes.
  std::string stamp;
  std::string gmsh_version;  // as the program prints it, trimmed
  std::string getdp_version;
};

// Looks the programs up on PATH and finds their versions; nothing when one is missing or does
// not say its version. Starting Gmsh to ask takes longer than a run from a cached table, so
// the versions are remembered in the folder `cache` (unless empty) by the tools' stamp, and
// asked again only when the stamp changes.
std::optional<FieldTools> find_field_tools(const std::filesystem::path& cache);

// Whether both programs are on PATH, without running them: asking Gmsh for its version takes
// a start of it, longer than a whole run of this program, so only a table's computation asks.
bool field_tools_installed();

}  // namespace tarvik
