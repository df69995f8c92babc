#pragma once
// The finite-element solution for one projectile position and all the problem's currents:
// meshing with Gmsh, then one GetDP run that solves the currents in turn, each from the
// previous current's solution. Works in `folder`, which it creates and leaves for the caller
// to remove.
//
// GetDP's log is followed while it runs: each current whose Newton iterations have ended is a
// solve done, told to `solved`, and the first current whose iterations did not converge ends
// the run, since the position has no solution then.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "field/field_problem.h"
#include "field/field_tools.h"
#include "field/run_program.h"

namespace tarvik {

struct PositionSolution {
  std::vector<double> force;         // N along the axis, one per current
  std::vector<double> flux_linkage;  // Wb, one per current
  std::string error;                 // why there is no solution; empty on success
  std::filesystem::path log;         // with an error: the log of the program that failed, if any
  bool cancelled = false;
};

// The currents solved so far at this position.
using SolvedCallback = std::function<void(std::size_t solved)>;

PositionSolution solve_position(const FieldTools& tools, const FieldProblem& problem,
                                double position, const std::filesystem::path& folder,
                                const CancelCheck& cancelled, const SolvedCallback& solved = {});

}  // namespace tarvik
