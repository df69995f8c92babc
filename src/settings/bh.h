#pragma once
// The custom B-H curve editor "Custom B-H Curve": a table of 39 points, H in A/m and B in T.
// Every change of a cell converts the whole table into the store's CurveH (mu0 * H) and
// CurveJ (B - mu0 * H), the only thing the custom magnetization model reads. It never
// redraws: a changed curve takes effect at the next run.

#include "settings/control_array.h"
#include "settings/curve_table.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace tarvik {

class SimulationWindows;

class bh : public toolkit::Window {
 public:
  // `table`: the cells' texts at creation, written without converting, since the store
  // already holds their conversion.
  bh(SimulationWindows& windows, const CurveTable& table);

  ControlArray<toolkit::TextField> Hfield;  // H of points 0 to 38, A/m
  ControlArray<toolkit::TextField> Bfield;  // B of points 0 to 38, T
  toolkit::Button Command1;                 // "OK": hides the editor

 protected:
  void on_unload() override;

 private:
  void ConvertCurve();

  SimulationWindows& windows_;
};

}  // namespace tarvik
