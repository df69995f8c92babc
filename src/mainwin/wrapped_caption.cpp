/*
 * Wraps a button's caption to the width left beside its indicator, then lowers the font a point at
 * a time, wrapping again, until the lines fit the height.
 */
#include "mainwin/wrapped_caption.h"

#include <QFontMetrics>
#include <QStringList>

#include "mainwin/line_breaking.h"
#include "toolkit/twips.h"

namespace tarvik {
namespace {

// Room taken by the check mark and its gap, in pixels.
constexpr int kIndicatorRoom = 22;
constexpr int kSmallestPoints = 6;

QStringList wrapped(const QString& text, const QFontMetrics& metrics, int room) {
  return break_lines(text, room, [&metrics](const QString& line) {
    return static_cast<double>(metrics.horizontalAdvance(line));
  });
}

}  // namespace

void wrap_caption(QAbstractButton& button, const toolkit::TwipsRect& rect) {
  const int room = toolkit::twips_to_pixels(rect.width) - kIndicatorRoom;
  const int height = toolkit::twips_to_pixels(rect.height);
  const QString caption = button.text();
  QFont font = button.font();
  QStringList lines = wrapped(caption, QFontMetrics(font), room);
  // Each smaller size is wrapped afresh, since narrower glyphs may need fewer lines. At 6 points
  // the loop ends even if the text is still too tall; a font sized in pixels reports -1 and keeps
  // its size.
  while (font.pointSize() > kSmallestPoints &&
         lines.size() * QFontMetrics(font).lineSpacing() > height) {
    font.setPointSize(font.pointSize() - 1);
    lines = wrapped(caption, QFontMetrics(font), room);
  }
  button.setFont(font);
  button.setText(lines.join('\n'));
}

}  // namespace tarvik
