#pragma once
// The projectile settings window "Projectile simulation": the projectile, its material and
// magnetization model, the ranges of the projectile graph and that graph's drawing area, and
// the field solver's table, computed here on a thread of its own.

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
#include "settings/session_window.h"
#include "toolkit/controls.h"

namespace tarvik {

class SimulationWindows;

class dina : public SessionWindow {
 public:
  static constexpr int kFields = ProjectileForm::kFields;

  explicit dina(SimulationWindows& windows);

  void show_form(const DesignSession& session) override;

  // The field TextN for `number` N, 1 to 15.
  toolkit::TextField& field(int number) const { return fields_[number - 1]; }
  // The field table is being computed; its progress, while it is.
  bool computing_field_table() const { return field_run_ != nullptr; }
  QProgressDialog* field_table_progress() const { return field_progress_; }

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
  void on_resize() override;

 private:
  void click(SessionControl control);
  void compute_field_table();
  void follow_field_table_run();
  void end_field_table_run();

  std::unique_ptr<FieldTableRun> field_run_;
  QPointer<QProgressDialog> field_progress_;
  QTimer field_poll_;
};

}  // namespace tarvik
