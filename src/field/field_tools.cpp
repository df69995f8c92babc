#include "field/field_tools.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/split.h"
#include "core/text_file.h"
#include "core/trimmed.h"
#include "field/run_program.h"
#include "field/temporary_folder.h"
#include "field/text_hash.h"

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

// The program's file (links followed), size and modification time in nanoseconds, one line.
std::string program_stamp(const std::filesystem::path& program) {
  std::error_code error;
  const std::filesystem::path file = std::filesystem::canonical(program, error);
  struct stat info;
  if (error || stat(file.c_str(), &info) != 0) return program.string() + "\n";
  const long long modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL +
                             static_cast<long long>(info.st_mtim.tv_nsec);
  return file.string() + " " + std::to_string(info.st_size) + " " + std::to_string(modified) + "\n";
}

std::filesystem::path versions_file(const std::filesystem::path& cache, const FieldTools& tools) {
  return cache / ("tools-" + text_hash(tools.stamp) + ".txt");
}

// The two versions remembered for the tools' stamp: exactly two lines that are not empty.
bool remembered_versions(const std::filesystem::path& cache, FieldTools& tools) {
  if (cache.empty()) return false;
  // The lines are views into the text, which must outlive them.
  const std::string text = read_text_file(versions_file(cache, tools));
  const std::vector<std::string_view> lines = split(text, '\n');
  if (lines.size() != 3 || lines[0].empty() || lines[1].empty() || !lines[2].empty()) return false;
  tools.gmsh_version = lines[0];
  tools.getdp_version = lines[1];
  return true;
}

// A version of more than one line is asked each time. A file that cannot be written only
// asks again next time; the table's own file says when the cache cannot be written.
void remember_versions(const std::filesystem::path& cache, const FieldTools& tools) {
  const auto one_line = [](const std::string& v) { return v.find('\n') == std::string::npos; };
  if (cache.empty() || !one_line(tools.gmsh_version) || !one_line(tools.getdp_version)) return;
  std::error_code error;
  std::filesystem::create_directories(cache, error);
  if (!error) {
    write_text_file(versions_file(cache, tools),
                    tools.gmsh_version + "\n" + tools.getdp_version + "\n");
  }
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

std::optional<FieldTools> find_field_tools(const std::filesystem::path& cache) {
  FieldTools tools = installed_tools();
  if (!both_found(tools)) return {};
  tools.stamp = program_stamp(tools.gmsh) + program_stamp(tools.getdp);
  if (remembered_versions(cache, tools)) return tools;
  const TemporaryFolder folder;
  if (folder.path().empty()) return {};
  tools.gmsh_version = version_of(tools.gmsh, folder);
  tools.getdp_version = version_of(tools.getdp, folder);
  if (tools.gmsh_version.empty() || tools.getdp_version.empty()) return {};
  remember_versions(cache, tools);
  return tools;
}

}  // namespace tarvik
