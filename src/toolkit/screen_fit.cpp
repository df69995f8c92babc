#include "toolkit/screen_fit.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <cmath>

#include "core/screen_placement.h"
#include "toolkit/twips.h"
#include "toolkit/window.h"

namespace tarvik::toolkit {
namespace {

ScreenRect screen_rect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.width(), rect.height()};
}

QMargins frame_margins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

// At a scale such as 150 % the window system's frame, in whole screen pixels, reaches Qt
// rounded to whole window pixels, up to one short on each side: one more keeps the frame in.
QMargins rounded_up(QMargins frame, const QWidget& window) {
  const double ratio = window.devicePixelRatioF();
  if (ratio == std::floor(ratio)) return frame;
  return frame + QMargins(1, 1, 1, 1);
}

QMargins frame_as_seen(const QWidget& window, const std::vector<const QWidget*>& others) {
  if (window.isVisible()) return frame_margins(window);
  for (const QWidget* other : others) {
    if (other->isVisible()) return frame_margins(*other);
  }
  const int border = twips_to_pixels(kFrameBorder);
  return {border, twips_to_pixels(kFrameCaption), border, border};
}

// The screen the window is on, or that of the window it is to keep clear of first.
const QScreen* screen_of(const QRect& frame, const std::vector<const QWidget*>& others) {
  if (const QScreen* screen = QGuiApplication::screenAt(frame.center())) return screen;
  if (!others.empty() && others.front()->screen()) return others.front()->screen();
  return QGuiApplication::primaryScreen();
}

}  // namespace

void fit_on_screen(QWidget& window, const std::vector<const QWidget*>& keep_clear) {
  const QMargins frame = rounded_up(frame_as_seen(window, keep_clear), window);
  // A window's position is that of its frame, also before the frame is known.
  const QRect outer(window.pos(), window.size().grownBy(frame));
  const QScreen* screen = screen_of(outer, keep_clear);
  if (!screen) return;
  std::vector<ScreenRect> others;
  for (const QWidget* other : keep_clear) others.push_back(screen_rect(other->frameGeometry()));
  const ScreenRect placed =
      placed_on_screen(screen_rect(screen->availableGeometry()), screen_rect(outer), others);
  const QSize inner(placed.width - frame.left() - frame.right(),
                    placed.height - frame.top() - frame.bottom());
  if (inner != window.size()) window.resize(inner.expandedTo(QSize(1, 1)));
  window.move(placed.left, placed.top);
}

}  // namespace tarvik::toolkit
