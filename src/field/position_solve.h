#pragma once
// The finite-element solution for one projectile position and all the problem's currents:
// meshing with Gmsh, then one GetDP run that solves the currents in turn, each from the
// previous current's solution. Works in `folder`, which it creates and leaves for the caller
// to remove.

#include <filesystem>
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
  bool cancelled = false;
};

PositionSolution solve_position(const FieldTools& tools, const FieldProblem& problem,
                                double position, const std::filesystem::path& folder,
                                const CancelCheck& cancelled);

}  // namespace tarvik
