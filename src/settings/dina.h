#pragma once
// The projectile settings window "Projectile simulation": the projectile, its material and
// magnetization model, the ranges of the projectile graph and that graph's drawing area.
// Every edit copies all fields into the store (GetProjectileParameters) and redraws; the
// run reads the friction field and the model buttons itself.

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <memory>
#include <vector>

#include "field/field_table_run.h"
#include "plot/qt/drawing_area.h"
#include "settings/control_array.h"
#include "settings/graph_export.h"
#include "sim/magnetization.h"
#include "sim/run_simulation.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace tarvik {

class SimulationWindows;

class dina : public toolkit::Window {
 public:
  static constexpr int kFields = 15;

  explicit dina(SimulationWindows& windows);

  // The field TextN for `number` N, 1 to 15.
  toolkit::TextField& field(int number) const { return fields_[number - 1]; }
  // The model whose button is selected; none when no button is.
  MagnetizationModel selected_model() const;
  // The analytic model last selected: the field solver's material law, and the model the
  // graphs show while the field table is missing or stale.
  MagnetizationModel analytic_model() const { return analytic_model_; }
  // Tells whether the field-solver run has its table, or falls back to the analytic model.
  void show_field_table(bool in_use);
  // The field table is being computed; its progress, while it is.
  bool computing_field_table() const { return field_run_ != nullptr; }
  QProgressDialog* field_table_progress() const { return field_progress_; }
  // After a redraw whose run peaked at `summary`: an axis whose "Auto" box is ticked is
  // fitted to its peak and the graph redrawn once, when the peak left that axis's band.
  void fit_auto_axes(const RunSummary& summary);

 private:
  SimulationWindows& windows_;

 public:
  QMenu* File;             // "File"
  GraphFileItems exports;  // "Export Graph...", "Export Samples...", "Copy Graph"
  QAction* Esci;           // "Quit": hides the window, projectile off
  QMenu* Stampa;           // "Print"
  QAction* printcolor;     // "Color Printer"
  QAction* printbw;        // "Black & White printer"
  DrawingArea* Picture1;   // the projectile graph: force and speed against time
  QGroupBox* Frame1;       // "Settings": every field and the model options

 private:
  std::vector<std::unique_ptr<toolkit::Label>> labels_;
  ControlArray<toolkit::TextField> fields_;
  toolkit::OptionGroup group_;
  toolkit::Label model_label_;

 public:
  toolkit::TextField& Text1;      // projectile diameter, mm
  toolkit::TextField& Text2;      // projectile length, mm
  toolkit::TextField& Text3;      // projectile weight, g
  toolkit::TextField& Text4;      // starting position, mm
  toolkit::TextField& Text5;      // starting speed, m/s
  toolkit::TextField& Text6;      // saturation magnetization, T
  toolkit::TextField& Text7;      // initial susceptibility
  toolkit::TextField& Text8;      // FZI factor (printed graphs only)
  toolkit::TextField& Text9;      // cross-point, mm: early switch-off position
  toolkit::TextField& Text10;     // max force, N
  toolkit::TextField& Text11;     // min force, N: minus Text10, written here only
  toolkit::TextField& Text12;     // max speed, m/s
  toolkit::TextField& Text13;     // min speed, m/s: minus Text12, written here only
  toolkit::TextField& Text14;     // static friction coefficient, m/s^2; the run reads it
  toolkit::TextField& Text15;     // normalization constant of the magnetic force
  toolkit::OptionButton Option1;  // "Polynomial" model; selected at start
  toolkit::OptionButton Option2;  // "Hyperbolic tangent" model
  toolkit::OptionButton Option3;  // "Custom B-H curve" model: shows the editor
  toolkit::OptionButton Option4;  // "Field solver": the force from the field table
  toolkit::Button Command1;       // "Compute": computes the field table of the design
  toolkit::Label Label16;         // the field table's state
  toolkit::CheckBox Check1;       // "Auto" beside Text10: the force axis follows the run
  toolkit::CheckBox Check2;       // "Auto" beside Text12: the speed axis follows the run

 protected:
  void on_load() override;
  void on_activate() override;
  void on_resize() override;
  void on_unload() override;

 private:
  void GetProjectileParameters();
  void choose_model_parameters(bool editable);
  void compute_field_table();
  void follow_field_table_run();
  void end_field_table_run();
  void quit();

  MagnetizationModel analytic_model_ = MagnetizationModel::polynomial;
  std::unique_ptr<FieldTableRun> field_run_;
  QPointer<QProgressDialog> field_progress_;
  QTimer field_poll_;
  bool fitting_axes_ = false;  // the fitted maxima are being written and redrawn
};

}  // namespace tarvik
