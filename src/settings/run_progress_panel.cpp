#include "settings/run_progress_panel.h"

#include <QHBoxLayout>

#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

constexpr const char* kCancelCaption = "Cancel";
constexpr const char* kCancelTip = "Ends the run in progress (Esc)";
// Pixels between a panel laid over a window and the window's edges.
constexpr int kOverWindowMargin = 8;

}  // namespace

RunProgressPanel::RunProgressPanel(QWidget* parent)
    : QWidget(parent), bar_(new QProgressBar(this)), cancel_(new QPushButton(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar_);
  layout->addWidget(cancel_);
  // This range lets show_progress pass its percentage on unscaled.
  bar_->setRange(0, 100);
  cancel_->setText(toolkit::to_qstring(kCancelCaption));
  cancel_->setToolTip(toolkit::to_qstring(kCancelTip));
  // A click on it leaves the keyboard focus where the user was typing.
  cancel_->setFocusPolicy(Qt::NoFocus);
  // Hidden explicitly, the panel stays out of sight when its parent is shown.
  hide();
}

RunProgressPanel* RunProgressPanel::over(QWidget* window) {
  auto* panel = new RunProgressPanel(window);
  panel->over_window_ = true;
  // Laid over controls, it hides what lies below it.
  panel->setAutoFillBackground(true);
  return panel;
}

// A panel over a window is placed anew each time: the window may have been resized.
void RunProgressPanel::show_progress(int percent) {
  bar_->setValue(percent);
  if (over_window_) {
    adjustSize();
    const QWidget* window = parentWidget();
    move(window->width() - width() - kOverWindowMargin,
         window->height() - height() - kOverWindowMargin);
    raise();
  }
  show();
}

}  // namespace tarvik
