#pragma once
// "Sweep and optimise": one or two number fields of the design swept over ranges, or the
// design searched within bounds and a limit, the points run on threads from the design the
// windows hold. The other windows stay live meanwhile; a chosen point or the best design goes
// back into the windows through apply_design.

#include <QElapsedTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/design.h"
#include "mainwin/app.h"
#include "sweep/optimiser.h"
#include "sweep/point_tables.h"
#include "sweep/sweep_axis.h"
#include "sweep/sweep_table.h"
#include "sweepwin/sweep_job.h"
#include "sweepwin/sweep_plot.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace tarvik {

class SweepWindow : public QWidget {
 public:
  explicit SweepWindow(App& app);
  ~SweepWindow() override;

 private:
  struct AxisRow {
    QComboBox* key;
    QLineEdit* from;
    QLineEdit* to;
    QSpinBox* points;
    QCheckBox* log;
  };

  QWidget* make_axis_row(AxisRow& row, int index);
  QWidget* make_optimiser_panel();
  void fill_range(AxisRow& row);
  // The ranges as typed; none, with the reason shown, when one cannot be used.
  std::optional<std::vector<SweepAxis>> ranges();
  void run_sweep();
  void run_optimiser();
  void show_search_step(const Design& point, const Quantities& quantities,
                        const OptimiseResult& best);
  // Starts the job from the design the windows hold now; `finished` takes its result.
  void start(SweepJob::Work work, std::size_t threads,
             std::function<void(SweepJobResult)> finished);
  void show_progress(std::size_t done, std::size_t total);
  // A question to the user from the job's thread; `on_yes` runs on the window's.
  bool ask_from_job(std::string question, const std::atomic<bool>& cancel,
                    std::function<void()> on_yes);
  void set_running(bool running);
  void show_table();
  void show_on_plot(SweepPlotData shown, PointDesigns points,
                    const std::vector<Quantities>* quantities);
  std::string point_description(std::size_t point) const;
  void apply_chosen();
  void export_csv();

  App& app_;
  AxisRow rows_[2];
  QCheckBox* second_;
  QComboBox* quantity_;
  QPushButton* run_;
  QPushButton* cancel_;
  QPushButton* apply_;
  QPushButton* export_;
  QProgressBar* progress_;
  QLabel* remaining_;
  QLabel* status_;
  SweepPlot* plot_;
  QComboBox* objective_;
  QComboBox* direction_;
  QComboBox* limit_quantity_;
  QComboBox* limit_sign_;
  QLineEdit* limit_value_;
  QPushButton* optimise_;
  QLabel* best_;

  Design base_;
  std::shared_ptr<const SessionPoints> runs_;  // those of the last run, to apply a point
  std::unique_ptr<SweepJob> job_;
  bool cancelled_ = false;  // Cancel was clicked during the job that runs
  QElapsedTimer clock_;
  std::vector<SweepAxis> axes_;
  SweepTable table_;
  OptimiseProblem searched_;            // the optimiser's last, to plot its history
  SweepPlotData history_;               // the optimiser's evaluations, one dot each
  std::vector<Design> history_points_;  // their designs, in the same order
  std::vector<Quantities> history_quantities_;
  // The designs of the plot's points, in its order, and their quantities (empty for one not
  // run): the table's or the history's, which the window holds, not copies.
  PointDesigns shown_points_;
  const std::vector<Quantities>* shown_quantities_ = nullptr;
  std::optional<Design> chosen_;
};

}  // namespace tarvik
