#include "mainwin/wrapped_caption.h"

#include <QFontMetrics>
#include <QStringList>

#include "core/toolkit/twips.h"

namespace tarvik {
namespace {

// Room taken by the check mark and its gap, in pixels.
constexpr int kIndicatorRoom = 24;

}  // namespace

void wrap_caption(QAbstractButton& button, double width_twips) {
  const int room = toolkit::twips_to_pixels(width_twips) - kIndicatorRoom;
  const QFontMetrics metrics(button.font());
  QStringList lines;
  for (const QString& word : button.text().split(' ', Qt::SkipEmptyParts)) {
    if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + ' ' + word) <= room) {
      lines.back() += ' ' + word;
    } else {
      lines.append(word);
    }
  }
  button.setText(lines.join('\n'));
}

}  // namespace tarvik
