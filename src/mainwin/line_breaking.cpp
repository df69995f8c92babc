#include "mainwin/line_breaking.h"

namespace tarvik {
namespace {

// The length of the longest start of `text` that fits: up to a blank when one fits, else
// as many characters as fit, at least one so that every call makes progress.
qsizetype fitting_length(const QString& text, double room, const TextWidth& width_of) {
  qsizetype last_blank = -1;
  qsizetype fitting = 0;
  for (qsizetype length = 1; length <= text.size(); ++length) {
    if (width_of(text.left(length)) > room) break;
    fitting = length;
    if (length < text.size() && text[length] == ' ') last_blank = length;
  }
  if (last_blank > 0) return last_blank;
  return fitting > 0 ? fitting : 1;
}

}  // namespace

QStringList break_lines(const QString& text, double room, const TextWidth& width_of) {
  QStringList lines;
  QString rest = text;
  while (rest.size() > 1 && width_of(rest) > room) {
    const qsizetype length = fitting_length(rest, room, width_of);
    lines.append(rest.left(length));
    rest = rest.mid(length);
    if (rest.startsWith(' ')) rest = rest.mid(1);
  }
  lines.append(rest);
  return lines;
}

}  // namespace tarvik
