/*
 * Finds the two programs at two depths: field_tools_installed stops at the search of PATH, while
 * find_field_tools goes on to run each program for its version. Both start from installed_tools
 * and so choose by the same order of names.
 */
#include "field/field_tools.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "core/split.h"
#include "core/text_file.h"
#include "core/trimmed.h"
#include "field/run_program.h"
#include "field/temporary_folder.h"

namespace tarvik {
namespace {

// The full path of an executable on PATH, or empty.
std::filesystem::path find_on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  for (const std::string_view folder : split(path != nullptr ? path : "", ':')) {
    // An empty entry, as between the colons of /usr/bin::/bin, traditionally means the current
    // folder; it is passed over here.
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

std::string version_of(const std::filesystem::path& program, const TemporaryFolder& folder) {
  const std::filesystem::path log = folder.path() / "version.txt";
  const ProgramResult result = run_program(program, {"--version"}, folder.path(), log, {});
  // A program that does not start or exits with an error gets an empty version, which
  // find_field_tools treats like a missing program.
  if (result.end != ProgramEnd::exited || result.exit_status != 0) return {};
  return std::string(trimmed(read_text_file(log), " \t\r\n"));
}

FieldTools installed_tools() {
  FieldTools tools;
  tools.gmsh = find_on_path("gmsh");
  tools.getdp = find_on_path("getdp-sparskit");
  if (tools.getdp.empty()) tools.getdp = find_on_path("getdp");
  return tools;
}

bool both_found(const FieldTools& tools) {
  return !tools.gmsh.empty() && !tools.getdp.empty();
}

}  // namespace

bool field_tools_installed() {
  return both_found(installed_tools());
}

std::optional<FieldTools> find_field_tools() {
  FieldTools tools = installed_tools();
  if (!both_found(tools)) return {};
  const TemporaryFolder folder;
  // The version is read from a log file, so without a temporary folder there is nowhere to put it.
  if (folder.path().empty()) return {};
  tools.gmsh_version = version_of(tools.gmsh, folder);
  tools.getdp_version = version_of(tools.getdp, folder);
  if (tools.gmsh_version.empty() || tools.getdp_version.empty()) return {};
  return tools;
}

}  // namespace tarvik
