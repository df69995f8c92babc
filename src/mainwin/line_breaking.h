#pragma once
// Breaks a text into lines no wider than a room, at blanks where it can and inside a word
// only when the word alone is wider than the room. A text that fits is left as it is; the
// blank at each break is dropped, nothing else is changed.

#include <QString>
#include <QStringList>
#include <functional>

namespace tarvik {

using TextWidth = std::function<double(const QString&)>;

QStringList break_lines(const QString& text, double room, const TextWidth& width_of);

}  // namespace tarvik
