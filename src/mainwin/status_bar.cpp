/*
 * Shows a text, the progress of a run and the current date and time in a status bar; a one-second
 * timer rewrites the date and time panels in the default locale.
 */
#include "mainwin/status_bar.h"

#include <QDateTime>
#include <QLocale>

#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

constexpr int kClockPeriodMs = 1000;

QLabel* panel(QStatusBar& bar, const QString& text, int stretch) {
  auto* label = new QLabel(text, &bar);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  bar.addPermanentWidget(label, stretch);
  return label;
}

// The panel starts hidden, and the status bar keeps it so: it is shown only while a run
// takes long.
RunProgressPanel* run_progress_panel(QStatusBar& bar) {
  auto* progress = new RunProgressPanel(&bar);
  bar.addPermanentWidget(progress, 0);
  return progress;
}

}  // namespace

// The initialisers also add the panels to the bar, so their order from left to right follows the
// declaration order of the members, not this list.
StatusBar::StatusBar(QWidget* parent, std::string_view text)
    : QStatusBar(parent),
      text_(panel(*this, toolkit::to_qstring(text), 1)),
      run_progress_(run_progress_panel(*this)),
      date_(panel(*this, {}, 0)),
      time_(panel(*this, {}, 0)) {
  setSizeGripEnabled(false);
  // Called once directly, since the timer first fires a full period later and both panels would
  // stay blank until then.
  show_clock();
  QObject::connect(&clock_, &QTimer::timeout, this, [this] { show_clock(); });
  clock_.start(kClockPeriodMs);
}

void StatusBar::show_clock() {
  const QDateTime now = QDateTime::currentDateTime();
  const QLocale locale;
  date_->setText(locale.toString(now.date(), QLocale::ShortFormat));
  time_->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

}  // namespace tarvik
