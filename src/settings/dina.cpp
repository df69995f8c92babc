#include "settings/dina.h"

#include <array>

#include "core/number_text.h"
#include "field/field_tools.h"
#include "plot/auto_axis.h"
#include "settings/bh.h"
#include "settings/grafici.h"
#include "settings/graph_cursor.h"
#include "settings/graph_layout.h"
#include "settings/menus.h"
#include "settings/simulation_windows.h"
#include "toolkit/twips.h"

namespace tarvik {
namespace {

using toolkit::TwipsRect;

constexpr const char* kCaption = "Projectile simulation";
constexpr double kClientWidth = 7335;
constexpr double kClientHeight = 10000;

constexpr const char* kBlackWhiteItem = "Black & White printer";

constexpr TwipsRect kPictureRect{120, 120, 7095, 6015};
constexpr const char* kFrameCaption = "Settings";

constexpr TwipsRect kFrameRect{120, 6240, 7095, 3435};
// Unlike the simulation window's, the frame's top is an absolute value. The frame's bottom
// stays above the client area's, the menu bar's height to spare.
constexpr GraphLayout kProjectileLayout{4380, 4250, true};

// The fields in the order of their numbers: each has its label above it and, where there is
// one, its unit to its right. Four columns, each as wide as the widest label.
struct FieldRow {
  const char* label;
  const char* unit;  // empty: no unit label
  const char* default_text;
  double left;
  double top;
};
constexpr std::array<FieldRow, dina::kFields> kFieldRows{{
    {"Projectile diameter", "mm", "5.5", 120, 600},
    {"Projectile lenght", "mm", "30", 1890, 600},
    {"Projectile weight", "g", "6", 3660, 600},
    {"Starting position", "mm", "-30", 5430, 600},
    {"Starting speed", "m/s", "0", 120, 1200},
    {"Saturation Magn.", "Tesla", "2.15", 1890, 1200},
    {"Initial Susc.", "", "6000", 3660, 1200},
    {"FZI factor", "", "0.5", 5430, 1200},
    {"Cross-point", "mm", "1000", 120, 1800},
    {"Max Force", "N", "100", 120, 2400},
    {"Min Force", "N", "-100", 1890, 2400},
    {"Max speed", "m/s", "30", 3660, 2400},
    {"Min speed", "m/s", "-30", 5430, 2400},
    {"Static friction coeff", "m/s^2", "5.6", 1890, 1800},
    {"Norm. Constant", "", "1", 3660, 1800},
}};
constexpr double kFieldWidth = 855;
constexpr double kFieldHeight = 285;
constexpr double kLabelAbove = 240;
constexpr double kUnitGap = 60;

constexpr const char* kModelLabel = "Projectile Magnetization Model :";
constexpr TwipsRect kModelLabelRect{120, 2760};
constexpr const char* kPolynomialCaption =
    magnetization_model(MagnetizationModel::polynomial).caption;
constexpr TwipsRect kPolynomialRect{2820, 2730};
constexpr const char* kTanhCaption =
    magnetization_model(MagnetizationModel::hyperbolic_tangent).caption;
constexpr TwipsRect kTanhRect{4200, 2730};
constexpr const char* kCustomCaption =
    magnetization_model(MagnetizationModel::custom_curve).caption;
constexpr TwipsRect kCustomRect{2820, 3045};
constexpr const char* kFieldSolverCaption =
    magnetization_model(MagnetizationModel::field_solver).caption;
// The field solver's row sits below the caption: its button and state under the caption,
// its option beside the custom curve's.
constexpr TwipsRect kFieldSolverRect{4800, 3045};
constexpr const char* kComputeCaption = "Compute";
constexpr TwipsRect kComputeRect{120, 3045, 960, 285};
constexpr TwipsRect kFieldStateRect{1140, 3075};
constexpr const char* kAutoCaption = "Auto";
// Beside the captions of the two maxima, clear of the fields above and below.
constexpr TwipsRect kAutoForceRect{1020, 2100};
constexpr TwipsRect kAutoSpeedRect{4620, 2100};
constexpr const char* kFieldTableInUse = "Table in use";
constexpr const char* kFieldTableMissing = "No table: analytic";
constexpr const char* kFieldTableComputing = "Computing...";
constexpr const char* kFieldProgressText = "Computing the field table: %1 of %2 positions";
constexpr const char* kFieldProgressCancel = "Cancel";
// How often the window looks at the run's progress: often enough to look smooth, rarely
// enough to cost nothing next to the solver's processes.
constexpr int kFieldPollMilliseconds = 100;

// A field copied into the store as its value divided by `divisor`.
struct StoredField {
  int number;
  double Store::*target;
  double divisor;
};
// The projectile's size and position, in mm, and the cross-point.
constexpr std::array<StoredField, 5> kLengths{{
    {1, &Store::ProjDiameter, 1000},
    {2, &Store::ProjLength, 1000},
    {3, &Store::ProjMass, 1000},
    {4, &Store::StartPosition, 1000},
    {9, &Store::CrossPoint, 1000},
}};
constexpr std::array<StoredField, 5> kPlainValues{{
    {5, &Store::StartSpeed, 1},
    {6, &Store::SatMagnetization, 1},
    {7, &Store::InitialSusc, 1},
    {8, &Store::FziFactor, 1},
    {15, &Store::NormConstant, 1},
}};
constexpr int kForceMaxField = 10;
constexpr int kForceMinField = 11;
constexpr int kSpeedMaxField = 12;
constexpr int kSpeedMinField = 13;

ControlArray<toolkit::TextField> make_fields(QWidget* frame,
                                             std::vector<std::unique_ptr<toolkit::Label>>& labels) {
  ControlArray<toolkit::TextField> fields;
  for (const FieldRow& row : kFieldRows) {
    labels.push_back(std::make_unique<toolkit::Label>(frame, row.label,
                                                      TwipsRect{row.left, row.top - kLabelAbove}));
    fields.add(std::make_unique<toolkit::TextField>(
        frame, row.default_text, TwipsRect{row.left, row.top, kFieldWidth, kFieldHeight}));
    if (*row.unit != '\0') {
      labels.push_back(std::make_unique<toolkit::Label>(
          frame, row.unit, TwipsRect{row.left + kFieldWidth + kUnitGap, row.top}));
    }
  }
  return fields;
}

}  // namespace

dina::dina(SimulationWindows& windows)
    : Window(windows.system(), kCaption, kClientWidth, kClientHeight),
      windows_(windows),
      File(add_menu(*this, kFileMenu)),
      exports(add_graph_file_items(File, windows, CursorGraph::projectile)),
      Esci(add_menu_item(File, kQuitItem, [this] { quit(); })),
      Stampa(add_menu(*this, kPrintMenu)),
      printcolor(add_menu_item(Stampa, kColourItem,
                               [this] { windows_.grafici().print_graph_dina(true); })),
      printbw(add_menu_item(Stampa, kBlackWhiteItem,
                            [this] { windows_.grafici().print_graph_dina(false); })),
      Picture1(new DrawingArea(client())),
      Frame1(toolkit::make_frame(client(), kFrameCaption, kFrameRect)),
      fields_(make_fields(Frame1, labels_)),
      model_label_(Frame1, kModelLabel, kModelLabelRect),
      Text1(field(1)),
      Text2(field(2)),
      Text3(field(3)),
      Text4(field(4)),
      Text5(field(5)),
      Text6(field(6)),
      Text7(field(7)),
      Text8(field(8)),
      Text9(field(9)),
      Text10(field(10)),
      Text11(field(11)),
      Text12(field(12)),
      Text13(field(13)),
      Text14(field(14)),
      Text15(field(15)),
      Option1(Frame1, group_, kPolynomialCaption, kPolynomialRect),
      Option2(Frame1, group_, kTanhCaption, kTanhRect),
      Option3(Frame1, group_, kCustomCaption, kCustomRect),
      Option4(Frame1, group_, kFieldSolverCaption, kFieldSolverRect),
      Command1(Frame1, kComputeCaption, kComputeRect),
      Label16(Frame1, "", kFieldStateRect),
      Check1(Frame1, kAutoCaption, kAutoForceRect),
      Check2(Frame1, kAutoCaption, kAutoSpeedRect) {
  make_room_for_menu_bar(*this);
  toolkit::place(Picture1, kPictureRect);
  Picture1->set_mouse_handler([this](int button, int, double x, double) {
    press_on_graph(windows_, CursorGraph::projectile, button, x);
  });
  // Only the window writes the two minimum fields, mirroring the maxima.
  Text11.set_enabled(false);
  Text13.set_enabled(false);
  Option1.set_value(true);  // before the handlers: the design state raises no click
  for (int number = 1; number <= kFields; ++number) {
    field(number).on_change([this] { GetProjectileParameters(); });
  }
  for (toolkit::OptionButton* option : {&Option1, &Option2}) {
    option->on_click([this, option] {
      analytic_model_ = option == &Option1 ? MagnetizationModel::polynomial
                                           : MagnetizationModel::hyperbolic_tangent;
      windows_.curve_editor().hide_window();
      choose_model_parameters(true);
      GetProjectileParameters();
    });
  }
  Option4.on_click([this] { GetProjectileParameters(); });
  for (toolkit::CheckBox* box : {&Check1, &Check2}) {
    box->on_click([this] { GetProjectileParameters(); });
  }
  Command1.on_click([this] { compute_field_table(); });
  field_poll_.setInterval(kFieldPollMilliseconds);
  QObject::connect(&field_poll_, &QTimer::timeout, this, [this] { follow_field_table_run(); });
  if (!FieldTableState::tools_available()) {
    for (QWidget* control :
         {static_cast<QWidget*>(Option4.widget()), static_cast<QWidget*>(Command1.widget())}) {
      control->setEnabled(false);
      control->setToolTip(kFieldToolsHint);
    }
  }
  Option3.on_click([this] {
    analytic_model_ = MagnetizationModel::custom_curve;
    choose_model_parameters(false);
    windows_.curve_editor().show_window();
    GetProjectileParameters();
  });
}

MagnetizationModel dina::selected_model() const {
  if (Option1.value()) return MagnetizationModel::polynomial;
  if (Option2.value()) return MagnetizationModel::hyperbolic_tangent;
  if (Option3.value()) return MagnetizationModel::custom_curve;
  if (Option4.value()) return MagnetizationModel::field_solver;
  return MagnetizationModel::none;
}

void dina::show_field_table(bool in_use) {
  if (field_run_) return;  // the redraws of other edits keep the run's caption
  const bool chosen = Option4.value();
  Label16.set_caption(!chosen ? "" : in_use ? kFieldTableInUse : kFieldTableMissing);
}

// The table is computed on a thread of its own (FieldTableRun) while this thread keeps
// taking events, rather than here with events taken from the progress callback: the callback
// comes only once a position is done, a few seconds apart, and a nested event loop would let
// every window's handlers run inside the computation. The dialog is not modal, so the other
// windows stay usable; a second Compute while one runs is ignored.
void dina::compute_field_table() {
  if (field_run_) return;
  field_run_ = std::make_unique<FieldTableRun>(
      windows_.field_table().request(windows_.store(), analytic_model_));
  Label16.set_caption(kFieldTableComputing);
  field_progress_ = new QProgressDialog(this);
  field_progress_->setWindowTitle(kFieldSolverCaption);
  field_progress_->setCancelButtonText(kFieldProgressCancel);
  field_progress_->setAutoReset(false);
  field_progress_->setAutoClose(false);
  field_progress_->setMinimumDuration(0);
  QObject::connect(field_progress_, &QProgressDialog::canceled, this, [this] {
    field_run_->cancel();
    end_field_table_run();
  });
  follow_field_table_run();
  field_progress_->show();
  field_poll_.start();
}

void dina::follow_field_table_run() {
  const int total = static_cast<int>(field_run_->total());
  const int done = static_cast<int>(field_run_->done());
  field_progress_->setMaximum(total);
  field_progress_->setValue(done);
  field_progress_->setLabelText(QString(kFieldProgressText).arg(done).arg(total));
  if (field_run_->finished()) end_field_table_run();
}

// A cancelled run's outcome holds no table, so the one in use, if any, stays.
void dina::end_field_table_run() {
  field_poll_.stop();
  FieldOutcome outcome = field_run_->take_outcome();
  // A run cancelled in its self-test ends as a failed test, which the user need not read.
  const std::string failure =
      field_run_->cancelled()
          ? std::string{}
          : windows_.field_table().adopt(field_run_->request(), std::move(outcome));
  field_run_.reset();
  field_progress_->disconnect(this);
  field_progress_->close();
  field_progress_->deleteLater();
  windows_.grafici().draw_graph();
  if (!failure.empty()) Label16.set_caption(failure);
}

// The custom curve takes the place of the two model parameters; their values stay stored.
void dina::choose_model_parameters(bool editable) {
  for (toolkit::TextField* parameter : {&Text6, &Text7}) {
    parameter->set_locked(!editable);
    parameter->set_enabled(editable);
  }
}

// Writing a minimum field raises its change, which runs this again, nested; that pass
// writes the same texts, so the nesting ends after one level.
void dina::GetProjectileParameters() {
  Store& store = windows_.store();
  const auto value = [this](int number) { return leading_number(field(number).text()); };
  for (const StoredField& stored : kLengths) {
    store.*stored.target = value(stored.number) / stored.divisor;
  }
  store.SpeedMax = value(kSpeedMaxField);
  store.SpeedMin = -store.SpeedMax;
  field(kSpeedMinField).set_text(number_text(store.SpeedMin));
  store.ForceMax = value(kForceMaxField);
  store.ForceMin = -store.ForceMax;
  field(kForceMinField).set_text(number_text(store.ForceMin));
  for (const StoredField& stored : kPlainValues) {
    store.*stored.target = value(stored.number) / stored.divisor;
  }
  if (!fitting_axes_) windows_.grafici().draw_graph();
}

// The fitted maxima go into their fields, so that the store, the field and the graph show
// the same scale and a design saved afterwards holds the axis as drawn. Their writes store
// without drawing; the one redraw follows, and nothing it finds refits until the next edit.
void dina::fit_auto_axes(const RunSummary& summary) {
  if (fitting_axes_) return;
  const Store& store = windows_.store();
  const std::optional<double> force =
      Check1.value() ? fitted_axis_top(store.ForceMax, summary.peak_force) : std::nullopt;
  const std::optional<double> speed =
      Check2.value() ? fitted_axis_top(store.SpeedMax, summary.peak_speed) : std::nullopt;
  if (!force && !speed) return;
  fitting_axes_ = true;
  if (force) Text10.set_text(shortest_text(*force));
  if (speed) Text12.set_text(shortest_text(*speed));
  windows_.grafici().draw_graph();
  fitting_axes_ = false;
}

void dina::on_load() {
  GetProjectileParameters();
}

void dina::on_activate() {
  GetProjectileParameters();
}

void dina::on_resize() {
  apply_graph_layout(*this, *Picture1, *Frame1, kFrameRect.width, kProjectileLayout);
  windows_.grafici().draw_graph();
}

void dina::quit() {
  windows_.grafici().Check1.set_value(false);
  windows_.store().NoProjectile = true;
}

// A simulation window that does not exist has its box cleared already.
void dina::on_unload() {
  if (Grafici* grafici = windows_.existing_grafici()) grafici->Check1.set_value(false);
  windows_.store().NoProjectile = true;
}

}  // namespace tarvik
