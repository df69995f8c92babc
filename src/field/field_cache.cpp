/*
 * Keeps computed field tables on disk and finds them again when the same problem comes back. A key
 * hashed from the tools and their input scripts names the file; loading then checks the checksum,
 * the CSV and the grid, in that order. Storing goes through a side file and a rename. A refused
 * table or a failed store comes back as a line of text.
 */
#include "field/field_cache.h"

#include <cmath>
#include <cstdlib>
#include <system_error>

#include "core/number_text.h"
#include "core/text_file.h"
#include "field/field_scripts.h"
#include "field/text_hash.h"

namespace tarvik {
namespace {

constexpr std::string_view kChecksumPrefix = "checksum ";

// The file holds positions in millimetres: read back, a position may differ from the planned
// one in its last bits. A nanometre is far below the grid's millimetre steps.
constexpr double kPositionTolerance = 1e-9;  // m

std::filesystem::path table_file(const std::filesystem::path& cache, const std::string& key) {
  return cache / ("table-" + key + ".csv");
}

std::string quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

std::string rejected(const std::filesystem::path& file, const std::string& why) {
  return "the cached field table " + quoted(file) + " " + why + "; it is computed again";
}

std::string not_kept(const std::filesystem::path& place, const std::string& why) {
  return "the field table cannot be kept in the cache: " + quoted(place) + ": " + why +
         "; every run computes it again";
}

bool same_positions(const std::vector<double>& read, const std::vector<double>& planned) {
  if (read.size() != planned.size()) return false;
  for (std::size_t i = 0; i < read.size(); ++i) {
    // Written as a negated <= so that a NaN on either side counts as a mismatch.
    if (!(std::fabs(read[i] - planned[i]) <= kPositionTolerance)) return false;
  }
  return true;
}

}  // namespace

std::filesystem::path default_field_cache() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // A variable that is set but empty counts as unset, since a path built from it would be relative
  // to the working directory.
  if (xdg != nullptr && *xdg != '\0') return std::filesystem::path(xdg) / "tarvik-rlc" / "field";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".cache" / "tarvik-rlc" / "field";
  }
  return {};
}

std::string table_key(const FieldTools& tools, const FieldProblem& problem,
                      const std::vector<double>& positions) {
  std::string text = tools.stamp + tools.gmsh_version + "\n" + tools.getdp_version + "\n";
  for (const double x : positions) {
    // The whole script texts are hashed, so a change to the script generators also gives new keys
    // and older tables are no longer found.
    text += shortest_text(x) + "\n" + geometry_script(problem, x) + solver_script(problem, x);
  }
  return text_hash(text);
}

// A folder or a device at the table's place is no table; storing the table there says so.
CachedTable load_cached_table(const std::filesystem::path& cache, const std::string& key,
                              const std::vector<double>& positions,
                              const std::vector<double>& currents) {
  const std::filesystem::path file = table_file(cache, key);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {};
  const std::string text = read_text_file(file);
  const std::size_t end = text.find('\n');
  const std::string_view first = std::string_view(text).substr(0, end);
  // Without a newline, end is npos and end + 1 would wrap to 0, taking the whole text as the rest;
  // hence the explicit empty view.
  const std::string_view rest =
      end == std::string::npos ? std::string_view() : std::string_view(text).substr(end + 1);
  if (!first.starts_with(kChecksumPrefix) ||
      first.substr(kChecksumPrefix.size()) != text_hash(rest)) {
    return {{}, rejected(file, "fails its checksum")};
  }
  TableRead read = read_table_csv(rest);
  if (!read.table) return {{}, rejected(file, "cannot be read (" + read.error + ")")};
  // Positions may differ by the tolerance, but currents must match exactly.
  if (!same_positions(read.table->positions, positions) || read.table->currents != currents) {
    return {{}, rejected(file, "is not on the design's grid")};
  }
  return {std::move(read.table), {}};
}

std::string store_cached_table(const std::filesystem::path& cache, const std::string& key,
                               const FieldTable& table) {
  std::error_code error;
  std::filesystem::create_directories(cache, error);
  if (error) return not_kept(cache, error.message());
  const std::filesystem::path file = table_file(cache, key);
  // The side file lies in the same folder as the final one, so the rename stays within one
  // directory and replaces an older table in one step.
  const std::filesystem::path part = file.string() + ".part";
  const std::string csv = table_csv(table);
  if (!write_text_file(part, std::string(kChecksumPrefix) + text_hash(csv) + "\n" + csv)) {
    std::filesystem::remove(part, error);
    return not_kept(cache, "cannot write into it");
  }
  std::filesystem::rename(part, file, error);
  if (!error) return {};
  // A separate error code keeps the clean-up from overwriting the rename's error, which the
  // message below still needs.
  std::error_code ignored;
  std::filesystem::remove(part, ignored);
  return not_kept(file, error.message());
}

}  // namespace tarvik
