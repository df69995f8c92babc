/*
 * Solves one projectile position as a chain: the problem is checked, the scripts are written to
 * the work folder, Gmsh turns the geometry into a mesh, GetDP solves on that mesh, and its result
 * files are parsed into one value per current. Each program runs only if the step before left no
 * error text. GetDP's log doubles as its progress channel: the watch object serves as the run's
 * cancel check, so polling for cancellation also reports finished solves and stops a run that
 * fails to converge.
 */
#include "field/position_solve.h"

#include <chrono>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/number_text.h"
#include "core/text_file.h"
#include "field/field_scripts.h"
#include "field/solver_output.h"

namespace tarvik {
namespace {

constexpr const char* kGeometry = "model.geo";
constexpr const char* kMesh = "model.msh";
constexpr const char* kSolver = "model.pro";
constexpr const char* kSolverLog = "getdp.log";
// What GetDP prints (from verbosity 3 on) when the Newton iterations of a current end, and
// when they end without reaching the tolerance.
constexpr const char* kIterationsEnded = "IterativeLoop";
constexpr const char* kNotConverged = "did NOT converge";
// How often the log is read while GetDP runs: a solve takes a few tenths of a second.
constexpr auto kLogLook = std::chrono::milliseconds(100);

PositionSolution failure(std::string error, std::filesystem::path log = {}) {
  PositionSolution solution;
  solution.error = std::move(error);
  solution.log = std::move(log);
  return solution;
}

std::size_t occurrences(const std::string& text, std::string_view word) {
  std::size_t count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    ++count;
  }
  return count;
}

// The cancel check of the GetDP run: the user's, and the first current that did not converge.
class SolverWatch {
 public:
  SolverWatch(std::filesystem::path log, const CancelCheck& cancelled, const SolvedCallback& solved)
      : log_(std::move(log)), cancelled_(cancelled), solved_(solved) {}

  // run_program polls this every few milliseconds. The user's request is asked for each time, but
  // the log, which is read whole, at most once per 100 ms. Answering false between looks loses
  // nothing, because the look that finds the failure message returns true at once.
  bool operator()() {
    if (cancelled_ && cancelled_()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now < next_look_) return false;
    next_look_ = now + kLogLook;
    look();
    return not_converged_;
  }
  // Once more after the run, for the steps that ended since the last look.
  void look() {
    const std::string text = read_text_file(log_);
    not_converged_ = text.find(kNotConverged) != std::string::npos;
    const std::size_t ended = occurrences(text, kIterationsEnded);
    // The count covers the whole log, not just what is new, so the callback receives a running
    // total: if 2 ends were told and the log now holds 5, it is called once with 5.
    if (ended != told_ && solved_) solved_(ended);
    told_ = ended;
  }
  bool not_converged() const { return not_converged_; }

 private:
  std::filesystem::path log_;
  // Both callbacks are held by reference, so they must outlive the watch.
  const CancelCheck& cancelled_;
  const SolvedCallback& solved_;
  std::chrono::steady_clock::time_point next_look_{};
  std::size_t told_ = 0;
  bool not_converged_ = false;
};

// Runs one program; an empty text when it ran to a clean end.
std::string run_step(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& log, const char* what,
                     const CancelCheck& cancelled, bool& was_cancelled) {
  const ProgramResult result = run_program(program, args, log.parent_path(), log, cancelled);
  if (result.end == ProgramEnd::cancelled) {
    was_cancelled = true;
    return "cancelled";
  }
  if (result.end == ProgramEnd::not_started) return std::string(what) + " could not be started";
  if (result.exit_status != 0) {
    return std::string(what) + " failed (exit status " + std::to_string(result.exit_status) + ")";
  }
  return {};
}

}  // namespace

PositionSolution solve_position(const FieldTools& tools, const FieldProblem& problem,
                                double position, const std::filesystem::path& folder,
                                const CancelCheck& cancelled, const SolvedCallback& solved) {
  if (std::string why = geometry_problem(problem, position); !why.empty()) return failure(why);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !write_text_file(folder / kGeometry, geometry_script(problem, position)) ||
      !write_text_file(folder / kSolver, solver_script(problem, position))) {
    return failure("the solver's files could not be written in " + folder.string());
  }

  bool was_cancelled = false;
  std::filesystem::path log = folder / "gmsh.log";
  std::string why = run_step(tools.gmsh, {"-2", kGeometry, "-o", kMesh, "-v", "2"}, log, "Gmsh",
                             cancelled, was_cancelled);
  if (why.empty() && !std::filesystem::exists(folder / kMesh)) why = "Gmsh wrote no mesh";
  if (why.empty()) {
    log = folder / kSolverLog;
    SolverWatch watch(log, cancelled, solved);
    why = run_step(
        tools.getdp, {kSolver, "-msh", kMesh, "-solve", "Static", "-pos", "Out", "-v", "3"}, log,
        "GetDP", [&watch] { return watch(); }, was_cancelled);
    watch.look();
    // A watch that saw the failure message ended the run as if cancelled, so the text and flag set
    // by run_step are replaced here. Clearing the flag matters: build_table passes over cancelled
    // solutions when it looks for the error to report. A real cancel request keeps precedence.
    if (watch.not_converged() && !(cancelled && cancelled())) {
      why =
          "GetDP's Newton iterations did not converge at " + shortest_text(position * 1000) + " mm";
      was_cancelled = false;
    }
  }
  if (!why.empty()) {
    // The log is still gmsh.log if meshing failed, since the name changes only when GetDP's turn
    // comes.
    PositionSolution solution = failure(why, log);
    solution.cancelled = was_cancelled;
    return solution;
  }

  const std::size_t count = problem.currents.size();
  const std::optional<std::vector<double>> flux =
      read_step_values(read_text_file(folder / kFluxFile), count);
  // Without a projectile no force file is read; the zeros keep one force per current, which
  // build_table checks for.
  const std::optional<std::vector<double>> force =
      has_projectile(problem) ? read_step_values(read_text_file(folder / kForceFile), count)
                              : std::vector<double>(count, 0.0);
  if (!flux || !force) return failure("GetDP's results could not be read", log);
  PositionSolution solution;
  solution.force = *force;
  solution.flux_linkage = *flux;
  return solution;
}

}  // namespace tarvik
