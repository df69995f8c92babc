#pragma once
// Computes the field table: one finite-element job per position, each in its own working
// folder under one temporary folder, run by `workers` threads that each start one Gmsh and
// one GetDP process at a time. The first failure stops the rest.
//
// `progress` is called as the solves (a position at one current each) end, with the count done
// and the total, from the worker threads (one call at a time); `cancelled` is polled by every
// running job, and a cancelled build returns no table. The work folders go with the build; the
// log of the program that failed is kept in `logs` (unless empty), and the error names it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "field/field_problem.h"
#include "field/field_table.h"
#include "field/field_tools.h"
#include "field/run_program.h"

namespace tarvik {

using ProgressCallback = std::function<void(std::size_t done, std::size_t total)>;

struct BuildOptions {
  int workers = 1;
  ProgressCallback progress;
  CancelCheck cancelled;
  std::filesystem::path logs;
};

struct BuildResult {
  std::optional<FieldTable> table;
  std::string error;  // why there is no table
  bool cancelled = false;
};

BuildResult build_table(const FieldTools& tools, const FieldProblem& problem,
                        const std::vector<double>& positions, const BuildOptions& options);

// The cores this process may run on (its CPU affinity), less one for the program itself, at
// least one.
int default_workers();

}  // namespace tarvik
