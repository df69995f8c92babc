#pragma once
// The program's texts are UTF-8; every one that reaches a Qt widget, painter, setting or
// dialog goes through this one conversion.

#include <QString>
#include <string_view>

namespace tarvik::toolkit {

inline QString to_qstring(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tarvik::toolkit
