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

  QLabel* picIcon;             // the program's icon
  QLabel* Image1;              // a small picture
  toolkit::Label Label3;       // the program name "Tarvik Simulator"
  toolkit::Label Label4;       // "Version 3.0"
  toolkit::Label Label2;       // the maker's name
  toolkit::Label Label1;       // the author's name
  toolkit::Label Label5;       // the invitation to the maker's web site
  toolkit::Button cmdOK;       // "OK", default and cancel button: closes the box
  toolkit::Button cmdSysInfo;  // "&System Info...": StartSysInfo

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void show_unavailable();
  void press_default();
};

}  // namespace tarvik
