#pragma once
// The About box: the program's name and version over a background picture, a button that
// closes it and one that starts the system's information tool.

#include <string>

#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace tarvik {

class frmAbout : public toolkit::Window {
 public:
  explicit frmAbout(toolkit::WindowSystem& system);

  // Starts the system information tool, detached, or says that none is available.
  void StartSysInfo();
  // Reads a value of the system registry; there is none here, so it reads nothing and
  // returns false with `KeyVal` empty.
  static bool GetKeyValue(long KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                          std::string& KeyVal);

  QLabel* picIcon;
  QLabel* Image1;
  toolkit::Label Label3;
  toolkit::Label Label4;
  toolkit::Label Label2;
  toolkit::Label Label1;
  toolkit::Label Label5;
  toolkit::Button cmdOK;
  toolkit::Button cmdSysInfo;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void show_unavailable();
  void press_default();
};

}  // namespace tarvik
