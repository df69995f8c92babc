#include "field/field_cache.h"

#include <cstdlib>
#include <system_error>

#include "core/number_text.h"
#include "core/text_file.h"
#include "field/field_scripts.h"
#include "field/text_hash.h"

namespace tarvik {
namespace {

std::filesystem::path table_file(const std::filesystem::path& cache, const std::string& key) {
  return cache / ("table-" + key + ".csv");
}

}  // namespace

std::filesystem::path default_field_cache() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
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
    text += shortest_text(x) + "\n" + geometry_script(problem, x) + solver_script(problem, x);
  }
  return text_hash(text);
}

std::optional<FieldTable> load_cached_table(const std::filesystem::path& cache,
                                            const std::string& key) {
  const std::filesystem::path file = table_file(cache, key);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  return read_table_csv(read_text_file(file)).table;
}

bool store_cached_table(const std::filesystem::path& cache, const std::string& key,
                        const FieldTable& table) {
  std::error_code error;
  std::filesystem::create_directories(cache, error);
  if (error) return false;
  const std::filesystem::path file = table_file(cache, key);
  const std::filesystem::path part = file.string() + ".part";
  if (!write_text_file(part, table_csv(table))) return false;
  std::filesystem::rename(part, file, error);
  return !error;
}

}  // namespace tarvik
