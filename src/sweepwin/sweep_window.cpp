/*
 * Sweeps one or two design fields over a range, or searches those ranges for the best design, and
 * draws the outcome. Both ways of running take the same path: the field rows are parsed into axes,
 * a piece of work is built from them, and start() clears the last result and hands the work to a
 * job that holds the session's base design. The work touches the window only through queued calls,
 * while the job's callbacks report progress and take in the result. A point's index in the plot
 * also finds its design and quantities, so the three are replaced together. A clicked point, or
 * the optimiser's best, becomes chosen_, which Apply looks up in the last job's runs_.
 */
#include "sweepwin/sweep_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <future>

#include "core/number_text.h"
#include "session/design_application.h"
#include "settings/csv_files.h"
#include "sweep/point_tables.h"
#include "sweep/shown_results.h"
#include "sweepwin/sweep_plot.h"
#include "toolkit/qt_text.h"
#include "toolkit/twips.h"
#include "toolkit/window_font.h"

namespace tarvik {
namespace {

constexpr const char* kExportCsvCaption = "Export CSV";
// Begins with a colon because tables_to_compute_text() is put in front of it; the optimiser's
// question below follows table_per_coil_text() in the same way.
constexpr const char* kComputeTablesQuestion =
    ": each point runs with the field solver's table of its own coil. Compute them now?";
constexpr const char* kComputingTables = "Computing the field tables...";
constexpr const char* kComputeTablesAsMet =
    ": the optimiser runs each design with the field solver's table of its own coil. Compute "
    "them as the search meets them?";
// How often the job looks whether the question has been answered or the sweep cancelled.
constexpr auto kAnswerLook = std::chrono::milliseconds(50);

constexpr const char* kCaption = "Sweep and optimise";
// Serves both as the status line after a Cancel and as the text of the exception that breaks off a
// search.
constexpr const char* kCancelled = "Cancelled";
constexpr int kDefaultPoints = 11;
constexpr const char* kLimitValueHint = "a number, switch-rating-a or bank-rating-v";
// Twips, so that the window keeps its proportions at any resolution.
constexpr double kStartWidth = 11400;
constexpr double kStartHeight = 12300;

// Keeps the enum's value as the item's data, so that quantity_of() reads the choice back without
// depending on the row's position or caption.
void fill_quantities(QComboBox* box) {
  for (const QuantityRow& row : quantity_table()) {
    box->addItem(toolkit::to_qstring(quantity_caption(row.quantity)),
                 static_cast<int>(row.quantity));
  }
}

// The box must have been filled by fill_quantities(); an item without data would read as 0 and
// pass for the quantity with that value.
Quantity quantity_of(const QComboBox* box) {
  return static_cast<Quantity>(box->currentData().toInt());
}

// The best design and every quantity of it, as the optimiser panel shows them.
std::string best_text(const Design& point, const Quantities& quantities) {
  return "Best: " + point_text(point) + "\n" + shown_quantities(quantities, "   ");
}

// Rounds up to whole seconds, so 0.2 s left reads as "about 1 s left" and the text reaches 0 only
// when nothing remains.
std::string remaining_text(double seconds) {
  return "about " + std::to_string(static_cast<long>(std::ceil(seconds))) + " s left";
}

}  // namespace

// The order matters here: the rows, the optimiser's panel and the buttons must exist before the
// signals are connected and before set_running() sets the buttons' states. The quantity box is
// filled before its signal is connected, so filling it does not call show_table().
SweepWindow::SweepWindow(App& app) : QWidget(nullptr, Qt::Window), app_(app) {
  setWindowTitle(kCaption);
  toolkit::with_window_font(this);
  auto* layout = new QVBoxLayout(this);
  auto* ranges = new QGroupBox("Fields and ranges", this);
  auto* ranges_layout = new QVBoxLayout(ranges);
  ranges_layout->addWidget(make_axis_row(rows_[0], 0));
  second_ = new QCheckBox("Second field (heat map)", ranges);
  ranges_layout->addWidget(second_);
  ranges_layout->addWidget(make_axis_row(rows_[1], 1));
  auto* quantity_row = new QHBoxLayout;
  quantity_row->addWidget(new QLabel("Quantity", ranges));
  quantity_ = new QComboBox(ranges);
  fill_quantities(quantity_);
  quantity_row->addWidget(quantity_, 1);
  ranges_layout->addLayout(quantity_row);
  layout->addWidget(ranges);
  layout->addWidget(make_optimiser_panel());

  auto* buttons = new QHBoxLayout;
  run_ = new QPushButton("Run sweep", this);
  cancel_ = new QPushButton("Cancel", this);
  apply_ = new QPushButton("Apply", this);
  export_ = new QPushButton("Export CSV...", this);
  for (QPushButton* button : {run_, cancel_, apply_, export_}) buttons->addWidget(button);
  layout->addLayout(buttons);
  auto* progress_row = new QHBoxLayout;
  progress_ = new QProgressBar(this);
  remaining_ = new QLabel(this);
  progress_row->addWidget(progress_, 1);
  progress_row->addWidget(remaining_);
  layout->addLayout(progress_row);
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  layout->addWidget(status_);
  plot_ = new SweepPlot(this);
  layout->addWidget(plot_, 1);

  connect(second_, &QCheckBox::toggled, this, [this](bool on) {
    for (QWidget* w : {static_cast<QWidget*>(rows_[1].key), static_cast<QWidget*>(rows_[1].from),
                       static_cast<QWidget*>(rows_[1].to), static_cast<QWidget*>(rows_[1].points),
                       static_cast<QWidget*>(rows_[1].log)}) {
      w->setEnabled(on);
    }
  });
  // Emits the signal by hand to grey out the second row: the box starts unchecked, so setting it
  // to unchecked would change nothing and emit nothing.
  second_->toggled(false);
  connect(run_, &QPushButton::clicked, this, [this] { run_sweep(); });
  connect(optimise_, &QPushButton::clicked, this, [this] { run_optimiser(); });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    // The flag is set before the job is told, so that the end of the run finds it and reports a
    // cancel instead of a failure.
    if (!job_) return;
    cancelled_ = true;
    job_->cancel();
  });
  connect(apply_, &QPushButton::clicked, this, [this] { apply_chosen(); });
  connect(export_, &QPushButton::clicked, this, [this] { export_csv(); });
  connect(quantity_, &QComboBox::currentIndexChanged, this, [this] { show_table(); });
  // During a search the dots can already be clicked: the choice is kept, but Apply stays off while
  // a job exists, and set_running(false) turns it on when the run ends. A search that ends well
  // then replaces the choice with its best design.
  plot_->on_select = [this](std::size_t point) {
    Design chosen = shown_points_.design(point);
    chosen_ = chosen;
    apply_->setEnabled(!job_);
    status_->setText(toolkit::to_qstring("Chosen: " + point_text(chosen)));
  };
  plot_->describe = [this](std::size_t point) { return point_description(point); };
  set_running(false);
  resize(toolkit::twips_size(kStartWidth, kStartHeight));
}

SweepWindow::~SweepWindow() = default;

// Builds one field's row of controls and leaves their pointers in `row`, where ranges() and
// fill_range() read them. The signal's handler keeps a reference to `row`, so it has to stay at
// its address as long as the window lives.
QWidget* SweepWindow::make_axis_row(AxisRow& row, int index) {
  auto* box = new QWidget(this);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  row.key = new QComboBox(box);
  for (const DesignField& field : design_fields()) {
    // Offers just the fields that hold numbers, since a range cannot be laid over other texts.
    if (is_number_key(field.key)) row.key->addItem(toolkit::to_qstring(field.key));
  }
  // The first row starts at the first number field and the second at the voltage, so that turning
  // on the heat map normally gives two different axes.
  row.key->setCurrentIndex(index == 0 ? 0 : row.key->findText("voltage"));
  row.from = new QLineEdit(box);
  row.to = new QLineEdit(box);
  row.points = new QSpinBox(box);
  row.points->setRange(1, 1000);
  row.points->setValue(kDefaultPoints);
  row.log = new QCheckBox("log", box);
  layout->addWidget(row.key, 2);
  layout->addWidget(new QLabel("from", box));
  layout->addWidget(row.from, 1);
  layout->addWidget(new QLabel("to", box));
  layout->addWidget(row.to, 1);
  layout->addWidget(new QLabel("points", box));
  layout->addWidget(row.points);
  layout->addWidget(row.log);
  // Connected after the box is filled, because adding the first item already changes the index,
  // and fill_range() writes to line edits that do not exist at that point. The call below then
  // sets the first range.
  connect(row.key, &QComboBox::currentIndexChanged, this, [this, &row] { fill_range(row); });
  fill_range(row);
  return box;
}

QWidget* SweepWindow::make_optimiser_panel() {
  auto* panel = new QGroupBox("Optimiser (varies the fields above between from and to)", this);
  auto* layout = new QFormLayout(panel);
  auto* goal = new QHBoxLayout;
  objective_ = new QComboBox(panel);
  fill_quantities(objective_);
  direction_ = new QComboBox(panel);
  // run_optimiser() goes by position: index 0 means the objective is to be maximised. Reordering
  // the items would turn the search round.
  direction_->addItems({"max", "min"});
  goal->addWidget(objective_, 1);
  goal->addWidget(direction_);
  layout->addRow("Objective", goal);
  auto* limit = new QHBoxLayout;
  limit_quantity_ = new QComboBox(panel);
  fill_quantities(limit_quantity_);
  // Takes the enum's value as the row's index, which holds as long as quantity_table() lists the
  // quantities in the enum's order starting from zero.
  limit_quantity_->setCurrentIndex(static_cast<int>(Quantity::peak_current));
  limit_sign_ = new QComboBox(panel);
  // Read by position as well: 0 sets no limit, 1 is an upper one and 2 a lower one.
  limit_sign_->addItems({"no limit", "<=", ">="});
  limit_value_ = new QLineEdit(panel);
  // A number, or the rating of the switch or the bank as the design holds it.
  limit_value_->setPlaceholderText(kLimitValueHint);
  limit_value_->setCompleter(new QCompleter({toolkit::to_qstring(design_keys::kSwitchRating),
                                             toolkit::to_qstring(design_keys::kBankRating)},
                                            limit_value_));
  limit->addWidget(limit_quantity_, 1);
  limit->addWidget(limit_sign_);
  limit->addWidget(limit_value_, 1);
  layout->addRow("Limit", limit);
  auto* action = new QHBoxLayout;
  optimise_ = new QPushButton("Optimise", panel);
  best_ = new QLabel(panel);
  best_->setWordWrap(true);
  action->addWidget(optimise_);
  action->addWidget(best_, 1);
  layout->addRow(action);
  return panel;
}

// From half to one and a half times the field's present value.
void SweepWindow::fill_range(AxisRow& row) {
  // A value of 400 gives 200 to 600. A negative one turns the products round, so -400 gives -200
  // and -600, which min and max put back in order as -600 to -200. Zero, or a field the design
  // does not hold, gives 0 to 1, since scaling zero would leave an empty range.
  const std::string key = row.key->currentText().toStdString();
  const Design shown = app_.design();
  const std::string* text = shown.value(key);
  const double value = text ? leading_number(*text) : 0;
  const double low = value == 0 ? 0 : value * 0.5;
  const double high = value == 0 ? 1 : value * 1.5;
  row.from->setText(toolkit::to_qstring(shortest_text(std::min(low, high))));
  row.to->setText(toolkit::to_qstring(shortest_text(std::max(low, high))));
}

// Reads the rows in use into axes. At the first one that does not parse it writes the reason to
// the status line and returns nothing, so callers just stop.
std::optional<std::vector<SweepAxis>> SweepWindow::ranges() {
  std::vector<SweepAxis> axes;
  for (int i = 0; i < (second_->isChecked() ? 2 : 1); ++i) {
    const AxisRow& row = rows_[i];
    // Puts the row into the text form that parse_sweep_axis() reads, for instance
    // "voltage=200:600:11:log", so that the checks on the numbers are left to that one parser.
    const std::string text = row.key->currentText().toStdString() + "=" +
                             row.from->text().toStdString() + ":" + row.to->text().toStdString() +
                             ":" + std::to_string(row.points->value()) +
                             (row.log->isChecked() ? ":log" : "");
    try {
      axes.push_back(parse_sweep_axis(text));
    } catch (const RangeError& error) {
      status_->setText(
          toolkit::to_qstring(std::string("Field ") + std::to_string(i + 1) + ": " + error.what()));
      return {};
    }
  }
  return axes;
}

// Common to both runs: `work` is what the job carries out, `threads` the number of threads that
// would be of use, and `finished` takes in a result that carries no failure. Callers check their
// input first, because from here on the last result is gone.
void SweepWindow::start(SweepJob::Work work, std::size_t threads,
                        std::function<void(SweepJobResult)> finished) {
  // The design is read once here, so that edits made in the program during the run do not change
  // what the job starts from.
  base_ = app_.design();
  chosen_.reset();
  cancelled_ = false;
  status_->clear();
  best_->clear();
  // The last result goes as the new run starts, so that no old point stays to be chosen.
  table_ = {};
  axes_.clear();
  // Must follow the clearing of table_, since the plot's quantities may still point into it; an
  // empty plot has no point to describe, so the null pointer is not read.
  show_on_plot({}, {}, nullptr);
  clock_.start();
  auto progressed = [this](std::size_t done, std::size_t total) { show_progress(done, total); };
  // The result is taken in before the buttons are set, so that they judge by it.
  auto ended = [this, finished = std::move(finished)](SweepJobResult result) {
    // The job goes first, because a set job_ means that a run is under way: the handler for a
    // clicked point goes by it.
    job_.reset();
    runs_ = result.runs;
    // Copied out before the result is moved into `finished`, as the text is needed again below.
    const std::string failure = result.failure;
    if (failure.empty()) finished(std::move(result));
    // A cancel outranks a failure, since breaking off the work may itself come back as one. A
    // cancelled sweep without a failure has still had its finished points shown above.
    if (cancelled_) {
      status_->setText(kCancelled);
    } else if (!failure.empty()) {
      status_->setText(toolkit::to_qstring(failure));
    }
    set_running(false);
  };
  // One thread per point at most, and no more than the machine has cores: on eight cores 11 points
  // get 8 threads and 3 points get 3. The lower bound of 1 keeps a count of zero from asking for
  // no thread.
  job_ = std::make_unique<SweepJob>(base_,
                                    static_cast<int>(std::clamp<std::size_t>(
                                        threads, 1, static_cast<std::size_t>(machine_cores()))),
                                    std::move(work), SweepJob::Callbacks{this, progressed, ended});
  set_running(true);
}

// Runs the whole grid and keeps the full set of quantities for each point, so that picking another
// quantity later just redraws the table without a new run.
void SweepWindow::run_sweep() {
  const std::optional<std::vector<SweepAxis>> axes = ranges();
  if (!axes) return;
  SweepTable table;
  for (const SweepAxis& axis : *axes) table.keys.push_back(axis.key);
  table.quantities = every_quantity();
  table.points = SweepGrid(*axes);
  // Runs away from the window's thread, so it holds its own copy of the points and reaches widgets
  // only through ask_from_job().
  SweepJob::Work work = [this, points = table.points](const SessionPoints& runs,
                                                      const std::atomic<bool>& cancel,
                                                      const SweepJob::Progress& progress) {
    PointTableOptions options;
    options.cancel = &cancel;
    options.progress = [&](std::size_t done) { progress(done, points.size()); };
    options.table_progress = progress;
    // Called when field tables are missing. On a yes the clock starts again, so that the time the
    // question stood open does not inflate the estimate of the time left.
    options.go_on = [this, &cancel](const TablesToCompute& tables) {
      return ask_from_job(tables_to_compute_text(tables) + kComputeTablesQuestion, cancel, [this] {
        status_->setText(toolkit::to_qstring(kComputingTables));
        clock_.restart();
      });
    };
    PointTablesRun run = run_with_field_tables(runs, designs_of(points), options);
    SweepJobResult result;
    result.values = std::move(run.values);
    result.failure = std::move(run.failure);
    result.runs = std::move(run.runs);
    return result;
  };
  const std::size_t count = table.points.size();
  // Table and axes are captured as they were at the start: the rows stay editable during the run,
  // and reading them now could label the values with other ranges.
  start(std::move(work), count, [this, table, axes = *axes](SweepJobResult result) {
    table_ = table;
    table_.values = std::move(result.values);
    axes_ = axes;
    show_table();
  });
}

// Turns the rows into ranges to vary, adds the limit if one is set, and starts a search that
// reports each design through show_search_step(). Nothing of the last run is touched until the
// input has passed its checks.
void SweepWindow::run_optimiser() {
  const std::optional<std::vector<SweepAxis>> axes = ranges();
  if (!axes) return;
  OptimiseProblem problem;
  problem.objective = {quantity_of(objective_), direction_->currentIndex() == 0};
  for (std::size_t i = 0; i < axes->size(); ++i) {
    const SweepAxis& axis = (*axes)[i];
    // A sweep may run downwards, from 600 to 200, but the search needs its lower end first.
    const double low = std::min(axis.from, axis.to);
    const double high = std::max(axis.from, axis.to);
    const VaryRange range{axis.key, low, high, window_search_step(axis.key, low, high)};
    // Fitting the range to the field's step can leave it empty: for a field of whole numbers, 3.2
    // to 3.8 holds none, which shows as a low bound above the high one.
    const VaryRange bounds = stepped_bounds(range);
    if (bounds.low > bounds.high) {
      status_->setText(toolkit::to_qstring("Field " + std::to_string(i + 1) +
                                           ": no whole number between " + shortest_text(low) +
                                           " and " + shortest_text(high)));
      return;
    }
    problem.vary.push_back(range);
  }
  if (limit_sign_->currentIndex() > 0) {
    try {
      // with_ratings() settles a limit given as a rating's name by the design as it is now.
      // start() reads the same design later in this same call, so the limit and the base design
      // agree.
      problem.limits =
          with_ratings({make_limit(quantity_of(limit_quantity_), limit_sign_->currentIndex() == 1,
                                   limit_value_->text().toStdString())},
                       app_.design());
    } catch (const RangeError& error) {
      status_->setText(toolkit::to_qstring("The limit: " + std::string(error.what()) + "."));
      return;
    }
  }
  const std::size_t grid = grid_points(problem.vary.size());
  // The bar runs to the most evaluations the search may take and ends full when it stops.
  const std::size_t most = grid + local_evaluations_at_most(problem.vary.size());
  // The window's own copy, from which show_search_step() takes the objective and the limits; the
  // work captures another, so the two threads share none.
  searched_ = problem;
  // Emptied before start(), because the steps of the new search append to these lists and number
  // their dots by the lists' length.
  history_ = {};
  history_.keys = {"evaluation"};
  history_.quantity = quantity_caption(problem.objective.quantity);
  history_.joined = false;
  history_points_.clear();
  history_quantities_.clear();
  SweepJob::Work work = [this, problem, most](const SessionPoints& runs,
                                              const std::atomic<bool>& cancel,
                                              const SweepJob::Progress& progress) {
    // Asked once, before the search: it meets new coils one or a hundred at a time.
    bool tables = true;
    // Without an estimate for a table there is nothing to ask and the answer stays yes. A Cancel
    // while the question is open counts as a no.
    if (const std::optional<double> seconds = one_table_seconds(runs.base())) {
      tables = ask_from_job(table_per_coil_text(*seconds) + kComputeTablesAsMet, cancel, {});
    }
    PointTableOptions options;
    options.cancel = &cancel;
    // Repeats the answer given at the start, so that a new coil does not stop the search with
    // another question.
    options.go_on = [tables](const TablesToCompute&) { return tables; };
    TableEvaluations evaluations(runs, std::move(options));
    std::size_t evaluated = 0;
    const auto evaluate = [&](const std::vector<Design>& points) {
      if (cancel) throw std::runtime_error(kCancelled);  // the search stops and passes it on
      std::vector<Quantities> answers = evaluations(points);
      evaluated += points.size();
      // Held at `most`, so that the bar cannot run past its end whatever the size of the last
      // batch.
      progress(std::min(evaluated, most), most);
      return answers;
    };
    const auto told = [this](const Design& point, const Quantities& quantities,
                             const OptimiseResult& best) {
      // Everything is captured by value, because the call runs later on the window's thread, when
      // the search has moved on and its references may be gone.
      QMetaObject::invokeMethod(
          this, [this, point, quantities, best] { show_search_step(point, quantities, best); },
          Qt::QueuedConnection);
    };
    const OptimiseResult best = optimise(problem, evaluate, told);
    SweepJobResult result;
    result.best = best.point;
    result.values = {best.quantities};
    // As a failure this keeps `finished` from running, so a design that breaks the limit is not
    // chosen for Apply, though the search's dots stay in the plot.
    if (!best.feasible) result.failure = "No design found keeps the limit.";
    result.runs = evaluations.runs();
    return result;
  };
  // The grid's size is passed as the useful number of threads, not `most`, which counts
  // evaluations over the whole search and sets the bar's length.
  start(std::move(work), grid, [this](SweepJobResult result) {
    chosen_ = result.best;
    best_->setText(toolkit::to_qstring(best_text(*chosen_, result.values.front())));
    progress_->setValue(progress_->maximum());
  });
}

// Asked from the job's thread, answered on the window's: the job waits, and a Cancel meanwhile
// answers no.
bool SweepWindow::ask_from_job(std::string question, const std::atomic<bool>& cancel,
                               std::function<void()> on_yes) {
  // Shared by both sides because the job may give up waiting after a Cancel, while the window's
  // call still has to find a promise to set.
  auto answer = std::make_shared<std::promise<bool>>();
  std::future<bool> answered = answer->get_future();
  QMetaObject::invokeMethod(
      this,
      [this, answer, question = std::move(question), on_yes = std::move(on_yes)] {
        // A program without dialogs cannot ask, which counts as a no.
        UserDialogs* dialogs = app_.services().dialogs;
        const bool yes = dialogs && dialogs->confirm(question);
        // Runs before the answer is set, so that the status and the clock are ready by the time
        // the job goes on and reports progress.
        if (yes && on_yes) on_yes();
        answer->set_value(yes);
      },
      Qt::QueuedConnection);
  // Waits in short looks instead of blocking on the answer, since a Cancel does not set the
  // promise and would otherwise go unnoticed.
  while (answered.wait_for(kAnswerLook) != std::future_status::ready) {
    if (cancel) return false;
  }
  return answered.get();
}

// The objective's history as the search goes: a dot per evaluated design, in order, grey
// where it breaks the limit, and the best design so far ringed and written above it.
void SweepWindow::show_search_step(const Design& point, const Quantities& quantities,
                                   const OptimiseResult& best) {
  // The lists grow by one entry per step and must stay the same length, as one index reads them
  // all. The x value is the length after adding, so the first design stands at 1.
  history_points_.push_back(point);
  history_quantities_.push_back(quantities);
  history_.x.push_back(static_cast<double>(history_points_.size()));
  history_.values.push_back(value_of(quantities, searched_.objective.quantity));
  history_.off_limits.push_back(limit_violation(searched_.limits, quantities) > 0);
  // found_at counts evaluations from 1 and the plot's points from 0: a best found at the seventh
  // evaluation is point 6, drawn at x = 7.
  history_.best = static_cast<std::size_t>(best.found_at - 1);
  show_on_plot(history_, designs_of(history_points_), &history_quantities_);
  best_->setText(toolkit::to_qstring(best_text(best.point, best.quantities)));
}

// Scales the time so far by the share still to do: 4 of 10 points in 8 s make 2 s a point and
// "about 12 s left". With nothing done there is no pace to go by, and the division would be by
// zero.
void SweepWindow::show_progress(std::size_t done, std::size_t total) {
  progress_->setRange(0, static_cast<int>(total));
  progress_->setValue(static_cast<int>(done));
  if (done == 0) return;
  const double seconds = static_cast<double>(clock_.elapsed()) / 1000.0;
  remaining_->setText(toolkit::to_qstring(
      remaining_text(seconds / static_cast<double>(done) * static_cast<double>(total - done))));
}

// The one place that sets the buttons together, so chosen_ and table_ must be up to date before it
// is called. After a search Export stays off, since start() emptied the table and a search does
// not fill it.
void SweepWindow::set_running(bool running) {
  run_->setEnabled(!running);
  optimise_->setEnabled(!running);
  cancel_->setEnabled(running);
  apply_->setEnabled(!running && chosen_.has_value());
  export_->setEnabled(!running && !table_.values.empty());
  if (!running) remaining_->clear();
}

// Also called when the quantity box changes. During a run, or after a search, the table is empty
// and the early return leaves the search's history in the plot.
void SweepWindow::show_table() {
  if (table_.values.empty() || axes_.empty()) return;
  SweepPlotData shown;
  shown.keys = table_.keys;
  shown.x = axis_values(axes_[0]);
  shown.x_log = axes_[0].log;
  if (axes_.size() > 1) {
    shown.y = axis_values(axes_[1]);
    shown.y_log = axes_[1].log;
  }
  const Quantity quantity = quantity_of(quantity_);
  shown.values.reserve(table_.values.size());
  for (const Quantities& values : table_.values)
    shown.values.push_back(point_value(values, quantity));
  shown.quantity = quantity_caption(quantity);
  // The order of table_.points is that of the values, so the same index fits the designs, the
  // plotted numbers and the full quantities.
  show_on_plot(std::move(shown), designs_of(table_.points), &table_.values);
}

// The plot's points, their designs and their quantities change together, so that a click
// or a hover always finds its own.
void SweepWindow::show_on_plot(SweepPlotData shown, PointDesigns points,
                               const std::vector<Quantities>* quantities) {
  // The designs and quantities are set before the plot gets its data, so that a hover or click it
  // answers finds them. The pointer does not own its vector: it refers to the member itself,
  // table_.values or history_quantities_, and so stays good when that vector grows.
  shown_points_ = std::move(points);
  shown_quantities_ = quantities;
  plot_->set_data(std::move(shown));
}

// The point's design and every quantity of it, rounded; a point a Cancel left out has none.
std::string SweepWindow::point_description(std::size_t point) const {
  // Takes an index into the plot's present points. The size check is needed because a sweep leaves
  // off_limits empty, while a search fills it for each dot.
  std::string text = point_text(shown_points_.design(point));
  const std::vector<bool>& off_limits = plot_->data().off_limits;
  if (point < off_limits.size() && off_limits[point]) text += std::string("\n") + kOffLimitsText;
  const Quantities& quantities = (*shown_quantities_)[point];
  if (!quantities.empty()) text += "\n" + shown_quantities(quantities, "\n");
  return text;
}

// The design the sweep started from, with the chosen point's texts.
// The windows take the state the point ran in, its session itself: typing the base design
// again before the point's texts would leave what the base's texts leave behind.
void SweepWindow::apply_chosen() {
  // A run that failed may have left no runs to look the design up in. The choice and runs_ belong
  // together: start() drops the choice, and Apply is off until the new runs are in.
  if (!chosen_ || !runs_) return;
  app_.adopt(runs_->run(*chosen_));
}

// Through the program's dialogs, which give a name without an ending the ".csv" one.
void SweepWindow::export_csv() {
  // Returns without a word when the program has no dialogs or the user closes the dialog without a
  // name.
  UserDialogs* dialogs = app_.services().dialogs;
  if (!dialogs) return;
  const std::optional<std::string> chosen =
      dialogs->save_file({kExportCsvCaption, kCsvFilters, kCsvSuffix, ""});
  if (!chosen) return;
  const QString path = toolkit::to_qstring(*chosen);
  // A file that cannot be opened leaves the stream failed and the write does nothing, so the check
  // after it reports that case too.
  std::ofstream file(*chosen);
  file << sweep_csv(table_);
  if (!file) status_->setText("Cannot write " + path);
}

}  // namespace tarvik
