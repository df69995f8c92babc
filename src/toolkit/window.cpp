/*
 * Keeps one active window and a list of the existing ones, and takes each window through showing,
 * hiding and discarding. The shown_ flag, set before show(), gates what Qt's events may trigger,
 * so a headless run follows the same steps with nothing on screen. Hiding, closing and discarding
 * all end the window's time as the active one. Closing runs the unload hook, leaves the system and
 * then tells the slot, while unloading_ stops a second removal by the destructor.
 */
#include "toolkit/window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <algorithm>

#include "toolkit/qt_text.h"
#include "toolkit/screen_fit.h"
#include "toolkit/twips.h"
#include "toolkit/window_font.h"

namespace tarvik::toolkit {
namespace {

constexpr double kFrameWidth = 2 * kFrameBorder;
// 360 + 60 = 420 twips: the caption figure already holds the top border, so only the bottom one is
// added.
constexpr double kFrameHeight = kFrameCaption + kFrameBorder;

}  // namespace

void WindowSystem::activate(Window& window) {
  if (active_ == &window) return;
  // Set before the callbacks, so a hook that activates the same window again returns at once.
  active_ = &window;
  if (activated_) activated_(window);
  window.activate();
}

void WindowSystem::deactivate(Window& window) {
  if (active_ == &window) active_ = nullptr;
}

void WindowSystem::discarded(Window& window) {
  deactivate(window);
  windows_.erase(std::remove(windows_.begin(), windows_.end(), &window), windows_.end());
}

Window::Window(WindowSystem& system, std::string_view caption, double client_width,
               double client_height)
    : system_(system), client_(with_window_font(new QWidget(this))) {
  setWindowTitle(to_qstring(caption));
  setCentralWidget(client_);
  resize(twips_size(client_width, client_height));
  system_.created(*this);
}

// A window discarded by its close box has left the system already; Qt may delete it after
// the system itself is gone.
Window::~Window() {
  if (!unloading_) system_.discarded(*this);
}

void Window::show_window() {
  put_on_screen();
  system_.activate(*this);
}

void Window::put_on_screen() {
  shown_ = true;
  if (!system_.headless()) {
    was_on_screen_ = true;
    setWindowModality(Qt::NonModal);
    show();
    raise();
  }
}

void Window::take_off_screen() {
  shown_ = false;
  system_.deactivate(*this);
  if (!system_.headless()) hide();
}

void Window::discard() {
  take_off_screen();
  unloading_ = true;
  system_.discarded(*this);
}

void Window::show_modal(QWidget* owner) {
  shown_ = true;
  if (!system_.headless()) {
    if (owner) move(owner->geometry().center() - rect().center());
    fit_on_screen(*this, {});
    was_on_screen_ = true;
    setWindowModality(Qt::ApplicationModal);
    show();
  }
  system_.activate(*this);
}

void Window::hide_window() {
  take_off_screen();
}

void Window::close_window() {
  if (unloading_) return;
  if (!system_.headless()) hide();
  unload_and_discard();
}

void Window::unload_and_discard() {
  // Set before the hook, so a close asked for by on_unload returns at once in close_window.
  unloading_ = true;
  shown_ = false;
  on_unload();
  system_.discarded(*this);
  // Comes last: the slot gives up its ownership here and queues the deletion.
  if (discard_) discard_();
}

double Window::outer_width() const {
  return pixels_to_twips(width()) + kFrameWidth;
}
double Window::outer_height() const {
  return pixels_to_twips(height()) + kFrameHeight;
}
double Window::outer_left() const {
  return pixels_to_twips(x());
}
double Window::outer_top() const {
  return pixels_to_twips(y());
}

void Window::set_outer_geometry(double left, double top, double width, double height) {
  move(twips_to_pixels(left), twips_to_pixels(top));
  set_outer_size(width, height);
}

void Window::set_outer_size(double width, double height) {
  // An outer width of 100 twips less 120 of frame is clamped to 0, then to 1 pixel below.
  const QSize size =
      twips_size(std::max(0.0, width - kFrameWidth), std::max(0.0, height - kFrameHeight));
  resize(size.expandedTo(QSize(1, 1)));
}

bool Window::event(QEvent* event) {
  // show() can deliver this before show_modal activates the window itself; the later call then
  // finds it active and runs no second hook.
  if (event->type() == QEvent::WindowActivate && shown_) system_.activate(*this);
  return QMainWindow::event(event);
}

void Window::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (shown_ && !unloading_) on_resize();
}

void Window::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!unloading_) close_window();
}

}  // namespace tarvik::toolkit
