#pragma once
// The designer window's status bar: a fixed text, the current date and the current time.
// The clock panels keep themselves current; no code of the program writes to them. Between
// the text and the date, a long run shows its progress and its Cancel button.

#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <string_view>

#include "settings/run_progress_panel.h"

namespace tarvik {

class StatusBar : public QStatusBar {
 public:
  StatusBar(QWidget* parent, std::string_view text);

  QLabel* text_panel() const { return text_; }
  RunProgressPanel* run_progress() const { return run_progress_; }
  QLabel* date_panel() const { return date_; }
  QLabel* time_panel() const { return time_; }

 private:
  void show_clock();

  QLabel* text_;
  RunProgressPanel* run_progress_;
  QLabel* date_;
  QLabel* time_;
  QTimer clock_;
};

}  // namespace tarvik
