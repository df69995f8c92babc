#pragma once
// What a long run lets through while it takes the window system's events.
//
// The run takes events only so that the user can cancel it, and everything it delivers is
// handled inside the run. So, while it is installed (around the run's event pump alone):
// - Esc cancels the run, and so do the Cancel buttons, whose input alone goes through;
// - every other input (keys, mouse, wheel, shortcuts, drops) is discarded: an edit, a click
//   or a menu command would start another redraw inside this one, and a keystroke kept for
//   later would start a run of its own the user did not wait for;
// - a window's close cancels the run and is carried out once the run has ended, from the
//   event loop: closing a window now would discard it, and with it perhaps the graph or
//   the settings the run is using, while the user who closes the program during a long run
//   wants it to end without waiting;
// - changes of the active window and of the keyboard focus are held back and delivered in
//   their order once the run has ended, as they would have been without the pump: an
//   activation recalculates and redraws, and a field that loses the focus may commit its
//   text;
// - everything else (painting, the status bar's clock, the window system's bookkeeping,
//   geometry) goes through. A redraw asked for anyway, by a graph window's resize, is put
//   off by the simulation window itself.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace tarvik {

class RunEventGate final : public QObject {
 public:
  explicit RunEventGate(std::function<void()> cancel) : cancel_(std::move(cancel)) {}

  // One more Cancel button, whose input goes through.
  void let_through(QWidget* cancel_button) { cancel_buttons_.emplace_back(cancel_button); }

  // Runs the events now pending through the gate.
  void take_events();

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  bool meant_for_cancel_button(QObject* receiver) const;

  std::function<void()> cancel_;
  std::vector<QPointer<QWidget>> cancel_buttons_;  // those gone are null
};

}  // namespace tarvik
