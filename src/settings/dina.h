#pragma once
// The projectile settings window "Projectile simulation": the projectile, its material and
// magnetization model, the ranges of the projectile graph and that graph's drawing area.
// Every edit copies all fields into the store (GetProjectileParameters) and redraws; the
// run reads the friction field and the model buttons itself.

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <memory>
#include <vector>

#include "plot/qt/drawing_area.h"
#include "settings/control_array.h"
#include "sim/magnetization.h"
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

 private:
  SimulationWindows& windows_;

 public:
  QMenu* File;
  QAction* Esci;
  QMenu* Stampa;
  QAction* printcolor;
  QAction* printbw;
  DrawingArea* Picture1;
  QGroupBox* Frame1;

 private:
  std::vector<std::unique_ptr<toolkit::Label>> labels_;
  ControlArray<toolkit::TextField> fields_;
  toolkit::OptionGroup group_;
  toolkit::Label model_label_;

 public:
  toolkit::TextField& Text1;
  toolkit::TextField& Text2;
  toolkit::TextField& Text3;
  toolkit::TextField& Text4;
  toolkit::TextField& Text5;
  toolkit::TextField& Text6;
  toolkit::TextField& Text7;
  toolkit::TextField& Text8;
  toolkit::TextField& Text9;
  toolkit::TextField& Text10;
  toolkit::TextField& Text11;
  toolkit::TextField& Text12;
  toolkit::TextField& Text13;
  toolkit::TextField& Text14;
  toolkit::TextField& Text15;
  toolkit::OptionButton Option1;
  toolkit::OptionButton Option2;
  toolkit::OptionButton Option3;

 protected:
  void on_load() override;
  void on_activate() override;
  void on_resize() override;
  void on_unload() override;

 private:
  void GetProjectileParameters();
  void choose_model_parameters(bool editable);
  void quit();
};

}  // namespace tarvik
