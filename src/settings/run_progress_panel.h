#pragma once
// How far a long run has come, with the Cancel button beside it: hosted by the designer
// window's status bar, or laid over the bottom right corner of another window, and hidden
// while no run takes long.

#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

namespace tarvik {

class RunProgressPanel final : public QWidget {
 public:
  // In the status bar that `parent` is, or that a layout puts it in.
  explicit RunProgressPanel(QWidget* parent);
  // Laid over `window`, above its controls.
  static RunProgressPanel* over(QWidget* window);

  // Shows the panel with `percent` (0 to 100) of the run's steps done.
  void show_progress(int percent);
  void remove_progress() { hide(); }

  QProgressBar* progress_bar() const { return bar_; }
  QPushButton* cancel_button() const { return cancel_; }

 private:
  QProgressBar* bar_;
  QPushButton* cancel_;
  bool over_window_ = false;
};

}  // namespace tarvik
