#pragma once
// The per-user cache of field tables: one CSV file per table (the format of table_csv), named
// by a key that hashes everything the table depends on: the tools (their versions and their
// files' stamp) and every input file the tools would be given (geometry, material, mesh settings,
// currents and positions are all written into them), so that a circuit or mass edit finds its table
// again and any other change computes a new one.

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

std::optional<FieldTable> load_cached_table(const std::filesystem::path& cache,
                                            const std::string& key);

// Writes the table next to its final name, then renames it, so that a reader never sees half
// a file. False when the cache cannot be written.
bool store_cached_table(const std::filesystem::path& cache, const std::string& key,
                        const FieldTable& table);

}  // namespace tarvik
