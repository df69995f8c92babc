/*
 * Lays out a progress bar and a Cancel button in one row, which starts hidden and appears with the
 * first percentage.
 */
#include "settings/run_progress_panel.h"

#include <QHBoxLayout>

#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

constexpr const char* kCancelCaption = "Cancel";
constexpr const char* kCancelTip = "Ends the run in progress (Esc)";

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

void RunProgressPanel::show_progress(int percent) {
  bar_->setValue(percent);
  show();
}

}  // namespace tarvik
