// The projectile window of a session: the projectile, its material and magnetization model
// and the ranges of the projectile graph. Every edit copies all fields into the store
// (GetProjectileParameters) and redraws; the run reads the friction field and the model
// itself.
#include <array>

#include "core/auto_axis.h"
#include "core/curve_rise.h"
#include "core/number_text.h"
#include "session/design_session.h"

namespace tarvik {
namespace {

constexpr const char* kFieldTableInUse = "Table in use";
constexpr const char* kFieldTableMissing = "No table: analytic";
constexpr const char* kFieldTableComputing = "Computing...";

// A field copied into the store as its value divided by `divisor`.
struct StoredField {
  int number;
  double Store::*target;
  double divisor;
};
using namespace projectile_field;

// The projectile's size and position, in mm, and the cross-point.
constexpr std::array<StoredField, 5> kLengths{{
    {kDiameter, &Store::ProjDiameter, 1000},
    {kLength, &Store::ProjLength, 1000},
    {kMass, &Store::ProjMass, 1000},
    {kStartPosition, &Store::StartPosition, 1000},
    {kCrossPoint, &Store::CrossPoint, 1000},
}};
constexpr std::array<StoredField, 5> kPlainValues{{
    {kStartSpeed, &Store::StartSpeed, 1},
    {kSatMagnetization, &Store::SatMagnetization, 1},
    {kInitialSusc, &Store::InitialSusc, 1},
    {kFziFactor, &Store::FziFactor, 1},
    {kNormConstant, &Store::NormConstant, 1},
}};

bool analytic(MagnetizationModel model) {
  return model == MagnetizationModel::polynomial ||
         model == MagnetizationModel::hyperbolic_tangent ||
         model == MagnetizationModel::custom_curve;
}

}  // namespace

void DesignSession::click_model(MagnetizationModel model) {
  projectile_window().selected = model;
  model_clicked(model);
}

// Selecting a model from code raises its click only where it was not selected.
void DesignSession::select_model(MagnetizationModel model, bool by_user) {
  if (!by_user && projectile_window().selected == model) return;
  click_model(model);
}

void DesignSession::model_clicked(MagnetizationModel model) {
  if (analytic(model)) projectile_window().analytic = model;
  switch (model) {
    case MagnetizationModel::polynomial:
    case MagnetizationModel::hyperbolic_tangent:
      hide(DesignWindow::curve_editor);
      set_model_parameters_editable(true);
      break;
    case MagnetizationModel::custom_curve:
      set_model_parameters_editable(false);
      show(DesignWindow::curve_editor);
      break;
    case MagnetizationModel::field_solver:
    case MagnetizationModel::none:
      break;
  }
  GetProjectileParameters();
}

// The custom curve takes the place of the two model parameters; their values stay stored.
void DesignSession::set_model_parameters_editable(bool editable) {
  projectile_window().model_parameters_editable = editable;
}

// Writing a minimum field raises its change, which runs this again, nested; that pass writes
// the same texts, so the nesting ends after one level.
void DesignSession::GetProjectileParameters() {
  const auto value = [this](int number) {
    return leading_number(projectile_window().texts(number));
  };
  for (const StoredField& stored : kLengths) {
    store_.*stored.target = value(stored.number) / stored.divisor;
  }
  store_.SpeedMax = value(kSpeedMax);
  store_.SpeedMin = -store_.SpeedMax;
  edit(DesignWindow::projectile, kSpeedMin, number_text(store_.SpeedMin));
  store_.ForceMax = value(kForceMax);
  store_.ForceMin = -store_.ForceMax;
  edit(DesignWindow::projectile, kForceMin, number_text(store_.ForceMin));
  for (const StoredField& stored : kPlainValues) {
    store_.*stored.target = value(stored.number) / stored.divisor;
  }
  if (!fitting_axes_) draw_graph();
}

// The fitted maxima go into their fields, so that the store, the field and the graph show the
// same scale and a design saved afterwards holds the axis as drawn. Their writes store without
// drawing; the one redraw follows, and nothing it finds refits until the next edit.
void DesignSession::fit_auto_axes(const RunSummary& summary) {
  if (fitting_axes_) return;
  const ProjectileForm& form = projectile_window();
  const std::optional<double> force =
      form.auto_force ? fitted_axis_top(store_.ForceMax, summary.peak_force) : std::nullopt;
  const std::optional<double> speed =
      form.auto_speed ? fitted_axis_top(store_.SpeedMax, summary.peak_speed) : std::nullopt;
  if (!force && !speed) return;
  fitting_axes_ = true;
  if (force) edit(DesignWindow::projectile, kForceMax, shortest_text(*force));
  if (speed) edit(DesignWindow::projectile, kSpeedMax, shortest_text(*speed));
  draw_graph();
  fitting_axes_ = false;
}

// The redraws of other edits keep a computation's caption.
void DesignSession::show_field_table(bool in_use) {
  if (computing_field_table_) return;
  ProjectileForm& form = projectile_window();
  const bool chosen = form.selected == MagnetizationModel::field_solver;
  form.field_table_state = !chosen ? "" : in_use ? kFieldTableInUse : kFieldTableMissing;
}

// A projectile window closed clears the box of a simulation window that exists. Its entries
// stay for the next window: closing a window is no way to lose what was typed into it.
void DesignSession::projectile_unload() {
  kept_projectile_ = *projectile_;
  kept_projectile_->shown = false;
  kept_projectile_->field_table_state.clear();
  if (simulation_) set_projectile_box(false);
  store_.NoProjectile = true;
}

// A custom curve that folds back is the usual reason for the solver's failure; it is named
// whatever the failure's text, since the solver's own words do not point to the curve.
std::string DesignSession::field_failure_text(std::string failure) const {
  if (failure.empty() || !projectile_ ||
      projectile_->analytic != MagnetizationModel::custom_curve) {
    return failure;
  }
  const std::optional<CurveFall> fall =
      h_not_rising(curve_h_values(curve_ ? curve_->cells : kept_curve_));
  return fall ? failure + "\n" + curve_fall_cause(*fall) : failure;
}

std::optional<FieldTableState::Request> DesignSession::field_table_request() const {
  if (!projectile_ || projectile_->selected != MagnetizationModel::field_solver) return {};
  return field_table_.request(store_, projectile_->analytic);
}

std::string DesignSession::compute_field_table() {
  if (!projectile_ || projectile_->selected != MagnetizationModel::field_solver) return {};
  const std::string failure = field_table_.compute(store_, projectile_window().analytic);
  // A new table may take the place of the one a kept run read, at the same address.
  kept_run_.reset();
  if (failure.empty()) draw_graph();
  return field_failure_text(failure);
}

FieldTableState::Request DesignSession::begin_field_table_computation() {
  FieldTableState::Request request = field_table_.request(store_, projectile_window().analytic);
  projectile_window().field_table_state = kFieldTableComputing;
  computing_field_table_ = true;
  return request;
}

// A cancelled computation holds no table, so the one in use, if any, stays. One cancelled in
// its self-test ends as a failed test, which the user need not read. A table computed while
// the cache failed is in use, and the window says what failed until the next redraw. A failure
// is too long for the state's caption, which says that there is no table: the window that
// computed shows it whole.
std::string DesignSession::end_field_table_computation(const FieldTableState::Request& request,
                                                       FieldOutcome outcome, bool cancelled) {
  const std::string failure =
      cancelled ? std::string{} : field_table_.adopt(request, std::move(outcome));
  computing_field_table_ = false;
  kept_run_.reset();
  draw_graph();
  if (failure.empty() && !cancelled) {
    std::string& state = projectile_window().field_table_state;
    for (const std::string& notice : field_table_.notices()) state += "; " + notice;
  }
  return field_failure_text(failure);
}

}  // namespace tarvik
