#pragma once
// Qt's GUI, started only for the outputs that draw or measure text (the text boxes of --json,
// plots, prints): the off-screen platform, since nothing goes on a screen, and the toolkit's
// own notices kept off standard error. Where the process already has an application (the
// tests), that one serves.

#include <QApplication>
#include <memory>

namespace tarvik::cli {

class QtGui {
 public:
  QtGui();
  ~QtGui();
  QtGui(const QtGui&) = delete;
  QtGui& operator=(const QtGui&) = delete;

 private:
  std::unique_ptr<QApplication> application_;
};

}  // namespace tarvik::cli
