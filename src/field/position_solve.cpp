/*
 * Solves one projectile position for all the problem's currents through files in the given folder:
 * the scripts are written, Gmsh makes the mesh, GetDP solves on it, and the values are read back
 * from its result files. The steps share one text, why, which is empty while all goes well; once a
 * step fills it, the later ones are skipped. The folder is left in place, since the errors name
 * logs in it.
 */
#include "field/position_solve.h"

#include <optional>
#include <system_error>

#include "core/number_text.h"
#include "core/text_file.h"
#include "field/field_scripts.h"
#include "field/solver_output.h"

namespace tarvik {
namespace {

// The programs get these names without a path, relative to the folder handed to run_program.
constexpr const char* kGeometry = "model.geo";
constexpr const char* kMesh = "model.msh";
constexpr const char* kSolver = "model.pro";
constexpr const char* kSolverLog = "getdp.log";
// What GetDP prints when its Newton iterations end without reaching the tolerance.
constexpr const char* kNotConverged = "did NOT converge";

PositionSolution failure(std::string error) {
  PositionSolution solution;
  solution.error = std::move(error);
  return solution;
}

// Runs one program; an empty text when it ran to a clean end.
std::string run_step(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& folder, const char* log, const char* what,
                     const CancelCheck& cancelled, bool& was_cancelled) {
  const ProgramResult result = run_program(program, args, folder, folder / log, cancelled);
  // The flag tells cancelling apart from a failure, which the returned text alone would not do for
  // solve_position.
  if (result.end == ProgramEnd::cancelled) {
    was_cancelled = true;
    return "cancelled";
  }
  if (result.end == ProgramEnd::not_started) return std::string(what) + " could not be started";
  if (result.exit_status != 0) {
    return std::string(what) + " failed (exit status " + std::to_string(result.exit_status) +
           "); see " + (folder / log).string();
  }
  return {};
}

}  // namespace

PositionSolution solve_position(const FieldTools& tools, const FieldProblem& problem,
                                double position, const std::filesystem::path& folder,
                                const CancelCheck& cancelled) {
  // Checked before the folder is made, so an impossible geometry leaves no files behind.
  if (std::string why = geometry_problem(problem, position); !why.empty()) return failure(why);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !write_text_file(folder / kGeometry, geometry_script(problem, position)) ||
      !write_text_file(folder / kSolver, solver_script(problem, position))) {
    return failure("the solver's files could not be written in " + folder.string());
  }

  bool was_cancelled = false;
  std::string why = run_step(tools.gmsh, {"-2", kGeometry, "-o", kMesh, "-v", "2"}, folder,
                             "gmsh.log", "Gmsh", cancelled, was_cancelled);
  // A clean exit alone is not taken as proof of a mesh; GetDP is started only once the file is
  // there.
  if (why.empty() && !std::filesystem::exists(folder / kMesh)) why = "Gmsh wrote no mesh";
  if (why.empty()) {
    // Static and Out name the resolution and the post-operation, which the text of solver_script
    // must define under these same names.
    why = run_step(tools.getdp,
                   {kSolver, "-msh", kMesh, "-solve", "Static", "-pos", "Out", "-v", "2"}, folder,
                   kSolverLog, "GetDP", cancelled, was_cancelled);
  }
  // Reached only after exit status 0, so the log's text alone reveals iterations that did not
  // converge. One such message fails the position for all its currents. The error gives the place
  // in mm: 0.02 m reads as 20 mm.
  if (why.empty() && read_text_file(folder / kSolverLog).find(kNotConverged) != std::string::npos) {
    why = "GetDP's Newton iterations did not converge at " + shortest_text(position * 1000) +
          " mm; see " + (folder / kSolverLog).string();
  }
  if (!why.empty()) {
    PositionSolution solution = failure(why);
    solution.cancelled = was_cancelled;
    return solution;
  }

  const std::size_t count = problem.currents.size();
  const std::optional<std::vector<double>> flux =
      read_step_values(read_text_file(folder / kFluxFile), count);
  // Without a projectile no force file is read and each current gets a force of zero: three
  // currents give 0, 0, 0. The flux is still read from its file.
  const std::optional<std::vector<double>> force =
      has_projectile(problem) ? read_step_values(read_text_file(folder / kForceFile), count)
                              : std::vector<double>(count, 0.0);
  if (!flux || !force) return failure("GetDP's results could not be read in " + folder.string());
  PositionSolution solution;
  solution.force = *force;
  solution.flux_linkage = *flux;
  return solution;
}

}  // namespace tarvik
