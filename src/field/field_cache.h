#pragma once
// The per-user cache of field tables: one file per table, named by a key that hashes
// everything the table depends on: the tools (their versions and their files' stamp) and
// every input file the tools would be given (geometry, material, mesh settings, currents and
// positions are all written into them), so that a circuit or mass edit finds its table again
// and any other change computes a new one.
//
// A table file is a checksum line, `checksum <16 hex digits>` (text_hash of the rest), then
// the table in the format of table_csv. A file is used only when its checksum holds and its
// grid is the one the design's plan lays out; any other file there is replaced by the table
// computed instead.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "field/field_problem.h"
#include "field/field_table.h"
#include "field/field_tools.h"

namespace tarvik {

// $XDG_CACHE_HOME/tarvik-rlc/field, or ~/.cache/tarvik-rlc/field; empty when neither
// XDG_CACHE_HOME nor HOME is set.
std::filesystem::path default_field_cache();

std::string table_key(const FieldTools& tools, const FieldProblem& problem,
                      const std::vector<double>& positions);

struct CachedTable {
  std::optional<FieldTable> table;
  std::string rejected;  // why the table file there is not used, as a line for the user
};

// The table stored under `key`, when it has the planned grid of `positions` and `currents`.
CachedTable load_cached_table(const std::filesystem::path& cache, const std::string& key,
                              const std::vector<double>& positions,
                              const std::vector<double>& currents);

// Writes the table next to its final name, then renames it, so that a reader never sees half
// a file; nothing is left beside it when that fails. Empty, or why the table is not kept, as
// a line for the user.
std::string store_cached_table(const std::filesystem::path& cache, const std::string& key,
                               const FieldTable& table);

}  // namespace tarvik
