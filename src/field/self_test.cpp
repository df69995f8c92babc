/*
 * Proves the tool chain by solving one small coil and comparing its inductance with the one
 * computed without the solver. A marker file in the cache short-cuts later calls; otherwise the
 * solution is made in a temporary folder, and the marker is written only after the comparison has
 * passed.
 */
#include "field/self_test.h"

#include <cmath>
#include <system_error>

#include "core/number_text.h"
#include "core/text_file.h"
#include "field/block_inductance.h"
#include "field/field_cache.h"
#include "field/field_scripts.h"
#include "field/position_solve.h"
#include "field/temporary_folder.h"

namespace tarvik {
namespace {

constexpr double kTolerance = 0.02;

FieldProblem self_test_problem() {
  FieldProblem problem;
  problem.coil = FieldCoil{320, 0.03, 0.004, 0.01};
  problem.mesh.scale = 2;
  // Twice the winding length, which is more than four outer radii (0.04).
  problem.air_radius = 0.06;
  problem.currents = {10};
  return problem;
}

}  // namespace

std::string run_self_test(const FieldTools& tools, const std::filesystem::path& cache,
                          const CancelCheck& cancelled) {
  const FieldProblem problem = self_test_problem();
  // An empty cache path leaves the marker empty, so the test then runs on every call.
  const std::filesystem::path marker =
      cache.empty() ? std::filesystem::path()
                    : cache / ("self-test-" + table_key(tools, problem, {0.0}) + ".passed");
  std::error_code error;
  if (!marker.empty() && std::filesystem::exists(marker, error)) return {};

  // Must live until the solution has been read back; its destructor removes the solver's files.
  const TemporaryFolder folder;
  if (folder.path().empty()) return "no temporary folder could be made";
  const PositionSolution solution =
      solve_position(tools, problem, 0, folder.path() / "self-test", cancelled);
  if (!solution.error.empty()) return "the field solver's self-test failed: " + solution.error;

  const double measured = solution.flux_linkage[0] / problem.currents[0];
  const double expected = block_inductance(problem.coil);
  // Written as a negated "less than" so that a NaN fails too. A ratio of 1.01 passes, 1.03 does
  // not.
  if (!(std::fabs(measured / expected - 1) < kTolerance)) {
    return "the field solver's self-test failed: the empty coil's inductance is " +
           shortest_text(measured * 1e6) + " uH instead of " + shortest_text(expected * 1e6) +
           " uH (Gmsh " + tools.gmsh_version + ", GetDP " + tools.getdp_version + ")";
  }
  if (!marker.empty()) {
    std::filesystem::create_directories(cache, error);
    // A marker that cannot be written only runs the test again next time.
    write_text_file(marker, shortest_text(measured) + "\n");
  }
  return {};
}

}  // namespace tarvik
