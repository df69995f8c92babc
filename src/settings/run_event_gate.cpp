#include "settings/run_event_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>
#include <QKeyEvent>
#include <algorithm>

#include "toolkit/window.h"

namespace tarvik {
namespace {

enum class Passage { through, cancel, discard, close_later, deliver_later };

bool is_escape(const QEvent* event) {
  return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

// Input reaches a widget from the window it arrived at, which hands it on: only the widget's
// copy is judged, so that the Cancel button gets its clicks.
Passage passage_of(QObject* receiver, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
      if (is_escape(event)) return Passage::cancel;
      break;
    case QEvent::Close:
      if (dynamic_cast<toolkit::Window*>(receiver) != nullptr) return Passage::close_later;
      return Passage::through;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      return receiver->isWidgetType() ? Passage::deliver_later : Passage::through;
    case QEvent::Shortcut:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::InputMethod:
      return Passage::discard;
    default:
      break;
  }
  if (dynamic_cast<QInputEvent*>(event) != nullptr && receiver->isWidgetType()) {
    return Passage::discard;
  }
  return Passage::through;
}

}  // namespace

void RunEventGate::take_events() {
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(this);
  QCoreApplication::processEvents();
  application->removeEventFilter(this);
}

bool RunEventGate::meant_for_cancel_button(QObject* receiver) const {
  if (!receiver->isWidgetType()) return false;
  const auto* widget = static_cast<const QWidget*>(receiver);
  return std::any_of(
      cancel_buttons_.begin(), cancel_buttons_.end(), [widget](const QPointer<QWidget>& button) {
        return button != nullptr && (widget == button || button->isAncestorOf(widget));
      });
}

bool RunEventGate::eventFilter(QObject* receiver, QEvent* event) {
  if (meant_for_cancel_button(receiver)) return false;
  switch (passage_of(receiver, event)) {
    case Passage::through:
      return false;
    case Passage::cancel:
      // Accepting the shortcut override keeps Esc from any shortcut.
      event->accept();
      cancel_();
      return true;
    case Passage::discard:
      // An accepted override keeps a key from the shortcuts, whose events are discarded too.
      if (event->type() == QEvent::ShortcutOverride) event->accept();
      return true;
    case Passage::close_later: {
      // Ignored, the close leaves the window as it is; Qt would otherwise hide it.
      event->ignore();
      cancel_();
      auto* window = static_cast<QWidget*>(receiver);
      QMetaObject::invokeMethod(
          window, [window] { window->close(); }, Qt::QueuedConnection);
      return true;
    }
    case Passage::deliver_later:
      QCoreApplication::postEvent(receiver, event->clone());
      return true;
  }
  return false;
}

}  // namespace tarvik
