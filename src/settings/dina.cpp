#include "settings/dina.h"

#include <array>

#include "field/field_tools.h"
#include "settings/grafici.h"
#include "settings/graph_cursor.h"
#include "settings/graph_layout.h"
#include "settings/menus.h"
#include "settings/simulation_windows.h"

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
  double left;
  double top;
};
constexpr std::array<FieldRow, dina::kFields> kFieldRows{{
    {"Projectile diameter", "mm", 120, 600},
    {"Projectile lenght", "mm", 1890, 600},
    {"Projectile weight", "g", 3660, 600},
    {"Starting position", "mm", 5430, 600},
    {"Starting speed", "m/s", 120, 1200},
    {"Saturation Magn.", "Tesla", 1890, 1200},
    {"Initial Susc.", "", 3660, 1200},
    {"FZI factor", "", 5430, 1200},
    {"Cross-point", "mm", 120, 1800},
    {"Max Force", "N", 120, 2400},
    {"Min Force", "N", 1890, 2400},
    {"Max speed", "m/s", 3660, 2400},
    {"Min speed", "m/s", 5430, 2400},
    {"Static friction coeff", "m/s^2", 1890, 1800},
    {"Norm. Constant", "", 3660, 1800},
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
constexpr const char* kFieldProgressText = "Computing the field table: %1 of %2 solves";
constexpr const char* kFieldProgressCancel = "Cancel";
constexpr const char* kFieldFailedText = "The field table could not be computed: ";
// How often the window looks at the run's progress: often enough to look smooth, rarely
// enough to cost nothing next to the solver's processes.
constexpr int kFieldPollMilliseconds = 100;

ControlArray<toolkit::TextField> make_fields(QWidget* frame,
                                             std::vector<std::unique_ptr<toolkit::Label>>& labels) {
  ControlArray<toolkit::TextField> fields;
  for (const FieldRow& row : kFieldRows) {
    labels.push_back(std::make_unique<toolkit::Label>(frame, row.label,
                                                      TwipsRect{row.left, row.top - kLabelAbove}));
    fields.add(std::make_unique<toolkit::TextField>(
        frame, TwipsRect{row.left, row.top, kFieldWidth, kFieldHeight}));
    if (*row.unit != '\0') {
      labels.push_back(std::make_unique<toolkit::Label>(
          frame, row.unit, TwipsRect{row.left + kFieldWidth + kUnitGap, row.top}));
    }
  }
  return fields;
}

}  // namespace

dina::dina(SimulationWindows& windows)
    : SessionWindow(windows, DesignWindow::projectile, kCaption, kClientWidth, kClientHeight),
      File(add_menu(*this, kFileMenu)),
      exports(add_graph_file_items(File, windows, CursorGraph::projectile)),
      Esci(add_menu_item(File, kQuitItem, [this] { click(SessionControl::quit_projectile); })),
      Stampa(add_menu(*this, kPrintMenu)),
      printcolor(add_menu_item(Stampa, kColourItem,
                               [this] { views_.print(PrintedGraph::projectile, true); })),
      printbw(add_menu_item(Stampa, kBlackWhiteItem,
                            [this] { views_.print(PrintedGraph::projectile, false); })),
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
    press_on_graph(views_, CursorGraph::projectile, button, x);
  });
  // Only the window writes the two minimum fields, mirroring the maxima.
  Text11.set_enabled(false);
  Text13.set_enabled(false);
  for (int number = 1; number <= kFields; ++number) {
    field(number).on_edit([this, number](const std::string& text) {
      views_.act(
          [&](DesignSession& session) { session.edit(DesignWindow::projectile, number, text); });
    });
  }
  toolkit::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4};
  static_assert(std::size(options) == kMagnetizationModels.size());
  for (std::size_t i = 0; i < kMagnetizationModels.size(); ++i) {
    options[i]->on_click([this, model = kMagnetizationModels[i].model] {
      views_.act([model](DesignSession& session) { session.click_model(model); });
    });
  }
  Check1.on_click([this] { click(SessionControl::auto_force); });
  Check2.on_click([this] { click(SessionControl::auto_speed); });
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
}

void dina::show_form(const DesignSession& session) {
  const ProjectileForm& form = *session.projectile();
  for (int number = 1; number <= kFields; ++number) field(number).show_text(form.texts(number));
  toolkit::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4};
  for (std::size_t i = 0; i < kMagnetizationModels.size(); ++i) {
    options[i]->show_value(form.selected == kMagnetizationModels[i].model);
  }
  // The custom curve takes the place of the two model parameters; their values stay stored.
  for (toolkit::TextField* parameter : {&Text6, &Text7}) {
    parameter->set_locked(!form.model_parameters_editable);
    parameter->set_enabled(form.model_parameters_editable);
  }
  Check1.show_value(form.auto_force);
  Check2.show_value(form.auto_speed);
  Label16.set_caption(form.field_table_state);
}

void dina::click(SessionControl control) {
  views_.act([control](DesignSession& session) { session.click(control); });
}

// The table is computed on a thread of its own (FieldTableRun) while this thread keeps
// taking events, rather than here with events taken from the progress callback: the callback
// comes only once a position is done, a few seconds apart, and a nested event loop would let
// every window's handlers run inside the computation. The dialog is not modal, so the other
// windows stay usable; a second Compute while one runs is ignored.
void dina::compute_field_table() {
  if (field_run_) return;
  FieldTableState::Request request;
  views_.act(
      [&request](DesignSession& session) { request = session.begin_field_table_computation(); });
  field_run_ = std::make_unique<FieldTableRun>(std::move(request));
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

// A finished run ends only outside a long redraw: its own redraw would run inside that one.
void dina::follow_field_table_run() {
  const int total = static_cast<int>(field_run_->total());
  const int done = static_cast<int>(field_run_->done());
  field_progress_->setMaximum(total);
  field_progress_->setValue(done);
  field_progress_->setLabelText(QString(kFieldProgressText).arg(done).arg(total));
  if (field_run_->finished() && !views_.long_runs().run_in_progress()) end_field_table_run();
}

void dina::end_field_table_run() {
  field_poll_.stop();
  FieldOutcome outcome = field_run_->take_outcome();
  const bool cancelled = field_run_->cancelled();
  const FieldTableState::Request request = field_run_->request();
  field_run_.reset();
  field_progress_->disconnect(this);
  field_progress_->close();
  field_progress_->deleteLater();
  std::string failure;
  views_.act([&](DesignSession& session) {
    failure = session.end_field_table_computation(request, std::move(outcome), cancelled);
  });
  // In a message that stays until dismissed: the state's caption has room for a few words.
  if (!failure.empty() && views_.dialogs()) {
    views_.dialogs()->tell(kFieldFailedText + failure);
  }
}

void dina::on_resize() {
  apply_graph_layout(*this, *Picture1, *Frame1, kFrameRect.width, kProjectileLayout);
  views_.resized(kind());
}

}  // namespace tarvik
