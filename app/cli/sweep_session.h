#pragma once
// The points of a sweep run in one program: the program started once, the command line's
// design options applied, and then each point typed in afresh from exactly that state.
//
// The program's state after an edit depends on more than the texts it ends with (a change
// event runs only where a text really changes, and some rules leave truncated values behind),
// so typing the old texts back does not return it to where it was. Instead each point runs in
// a copy of the process made with fork() at the base state: the copy types the point's texts,
// reports, and ends; the base itself is never edited. A point therefore sees the memory image
// a fresh start with the same options leaves, bit for bit, and costs its own run and the copy.
// The copy shows nothing (toolkit::stop_showing): no picture is painted and no widget takes
// the texts its control is given, since nothing a point reports depends on them; the controls
// keep every text for the program and text is still measured, so every layout stays the same.
// A report that reads only the run's figures and the fields' texts does not even have the
// graphs' texts placed (toolkit::stop_placing_texts).

#include <sys/types.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli_options.h"
#include "cli_printing.h"
#include "mainwin/app.h"
#include "staged_outputs.h"

namespace tarvik::cli {

// A point whose copy of the program could not be made or did not report.
struct PointFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a point's report reads of the program.
enum class PointReads {
  figures,     // the run's figures, the store and the fields' texts
  everything,  // the graphs' layout as well
};

class SweepSession {
 public:
  // Throws UsageError as the command line would.
  explicit SweepSession(const CliOptions& base);
  ~SweepSession();
  SweepSession(const SweepSession&) = delete;
  SweepSession& operator=(const SweepSession&) = delete;

  // What `report` makes of the program once `point`'s texts are typed into the base state.
  // Throws PointFailure.
  using Report = std::function<std::string(App&)>;
  std::string run_point(const Design& point, PointReads reads, const Report& report);

  // The program at the base state.
  App& app() { return *app_; }

 private:
  void reap_ended_copies();

  StagedOutputs no_outputs_{{}};  // a sweep writes none of the command line's output files
  CliPrinting printing_{no_outputs_};
  std::unique_ptr<App> app_;
  std::vector<pid_t> answered_copies_;  // copies that have answered and may still be ending
};

// The quantities of the program's last run, as a worker answers them.
std::string point_answer_of(App& app);

}  // namespace tarvik::cli
