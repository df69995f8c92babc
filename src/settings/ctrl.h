#pragma once
// The switch topology dialog "Control Options": which of five switch arrangements drives the
// coil, and the loss values of the switched circuit. GetParameters copies the selection and
// the four values into the store and redraws; the engine gives them their meaning.

#include <QGroupBox>

#include "settings/control_array.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace tarvik {

class SimulationWindows;

class ctrl : public toolkit::Window {
 public:
  static constexpr int kTopologies = 5;

  explicit ctrl(SimulationWindows& windows);

  void GetParameters();

  // The option of topology `number`, 1 to 5.
  toolkit::OptionButton& option(int number) const { return options_[number - 1]; }

 private:
  SimulationWindows& windows_;

 public:
  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QGroupBox* Frame3;
  QGroupBox* Frame4;

 private:
  toolkit::OptionGroup group_;
  ControlArray<toolkit::OptionButton> options_;

 public:
  toolkit::OptionButton& Option1;
  toolkit::OptionButton& Option2;
  toolkit::OptionButton& Option3;
  toolkit::OptionButton& Option4;
  toolkit::OptionButton& Option5;
  toolkit::Label Label1;
  ControlArray<toolkit::Label> Label7;
  toolkit::TextField Text1;
  toolkit::Label Label2;
  toolkit::Label Label5;
  toolkit::TextField Text2;
  toolkit::Label Label6;
  toolkit::TextField Text3;
  toolkit::Label Label8;
  toolkit::TextField Text4;
  toolkit::Label Label9;

 protected:
  void on_activate() override;

 private:
  void option_clicked(int number);
};

}  // namespace tarvik
